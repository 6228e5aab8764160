// Whether a window's texts fit the widgets that show them.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "Widgets.h"

// The labels and buttons of `window` whose text, in the widget's own font, is wider or taller
// than the room the widget gives it (a button's letters, inside the frame its style draws),
// each described with the sizes.
inline QStringList TextsLargerThanTheirWidgets(const QWidget& window) {
    QStringList overflowing;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        QString text;
        QRect room = widget->contentsRect();
        QSize needed;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
            needed = widget->fontMetrics().size(Qt::TextSingleLine, text);
        }
        if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            // The style draws a button's text within its frame, clipped to what that leaves,
            // which may be less than a line's height: the letters themselves must fit.
            text = button->text();
            room = forms::ButtonTextRoom(*button);
            needed = widget->fontMetrics().tightBoundingRect(text).size();
        }
        if (text.isEmpty()) continue;
        if (needed.width() > room.width() || needed.height() > room.height())
            overflowing << QStringLiteral("%1: %2x%3 in %4x%5")
                               .arg(widget->objectName())
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(room.width())
                               .arg(room.height());
    }
    return overflowing;
}

// Whether a window's texts fit the widgets that show them.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// The labels and buttons of `window` whose text, in the widget's own font, is wider or taller
// than the widget, each described with the sizes.
inline QStringList TextsLargerThanTheirWidgets(const QWidget& window) {
    QStringList overflowing;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            text = button->text();
        if (text.isEmpty()) continue;
        const QSize needed = widget->fontMetrics().size(Qt::TextSingleLine, text);
        if (needed.width() > widget->width() || needed.height() > widget->height())
            overflowing << QStringLiteral("%1: %2x%3 in %4x%5")
                               .arg(widget->objectName())
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(widget->width())
                               .arg(widget->height());
    }
    return overflowing;
}

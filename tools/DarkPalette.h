// A dark theme as GTK's Adwaita-dark gives it to Qt, for the pictures and the tests that look at
// the windows in the dark: light grey text on dark grey grounds.
#pragma once

#include <QPalette>

namespace tools {

inline QPalette DarkPalette() {
    const QColor text(238, 238, 236);
    QPalette dark(QColor(53, 53, 53));  // buttons and windows
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(145, 145, 144));
    return dark;
}

}  // namespace tools

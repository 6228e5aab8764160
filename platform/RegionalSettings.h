// The number separators of the user's regional settings, and the system's word that they
// changed.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

struct NumberSeparators {
    QString decimal;
    QString thousands;
};

// The separators as the settings give them now: on Windows the user's regional settings (with
// the user's own choices), elsewhere the system locale. Nothing where no regional settings
// were made (the C or POSIX locale).
std::optional<NumberSeparators> SystemNumberSeparators();

// Runs `handler` whenever the system announces a change of the regional settings, for as long
// as `context` lives: on Windows when it broadcasts WM_SETTINGCHANGE for "intl". Elsewhere
// nothing announces one, and this does nothing.
void OnRegionalSettingsChange(QObject* context, std::function<void()> handler);

}  // namespace platform

/*
 * Reads the user's number separators and reports when they change. On Windows a native event
 * filter watches the message stream and queues one call of the handler for a burst of broadcasts;
 * the handler gets no values and has to ask for the separators again. Elsewhere the separators
 * come from QLocale.
 */
#include "RegionalSettings.h"

#include <QLocale>

#ifdef Q_OS_WIN
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#endif

namespace platform {

#ifdef Q_OS_WIN

namespace {

// Qt reads Windows' regional settings once; they are read here at each call, so that a change
// made while the program runs is seen.
QString UserLocaleInfo(LCTYPE item) {
    wchar_t value[16] = {};
    // The returned length counts the closing null: "," gives 2, so one character is taken. 0 means
    // failure and 1 an empty value; both end as an empty string.
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, value, 16);
    return length > 1 ? QString::fromWCharArray(value, length - 1) : QString();
}

class SettingChangeFilter : public QObject, public QAbstractNativeEventFilter {
public:
    SettingChangeFilter(QObject* context, std::function<void()> handler)
        : QObject(context), handler_(std::move(handler)) {
        // The base class's destructor removes the filter again, so deleting the context, this
        // object's parent, is enough to end the watch.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->lParam &&
            wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") == 0)
            // Every top-level window receives the broadcast; the handler runs once.
            if (!pending_) {
                // Cleared before the handler runs, so a change announced during the handler queues
                // another run. If this object dies first, Qt drops the queued call.
                pending_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        pending_ = false;
                        handler_();
                    },
                    Qt::QueuedConnection);
            }
        // False lets Qt go on handling the message.
        return false;
    }

private:
    std::function<void()> handler_;
    bool pending_ = false;
};

}  // namespace

std::optional<NumberSeparators> SystemNumberSeparators() {
    NumberSeparators separators{UserLocaleInfo(LOCALE_SDECIMAL), UserLocaleInfo(LOCALE_STHOUSAND)};
    // Only the decimal separator is required; an empty thousands separator is passed on as it is.
    if (separators.decimal.isEmpty()) return std::nullopt;
    return separators;
}

void OnRegionalSettingsChange(QObject* context, std::function<void()> handler) {
    new SettingChangeFilter(context, std::move(handler));
}

#else

std::optional<NumberSeparators> SystemNumberSeparators() {
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C) return std::nullopt;
    return NumberSeparators{locale.decimalPoint(), locale.groupSeparator()};
}

void OnRegionalSettingsChange(QObject*, std::function<void()>) {}

#endif

}  // namespace platform

#include "ViewChoice.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QRadioButton>
#include <QShortcutEvent>

#include "UVolume.h"
#include "Widgets.h"

namespace forms {
namespace {

constexpr int kGap = 12;

// A choice whose mnemonic takes effect at once. Qt's buttons answer a mnemonic with an animated
// click that checks them only 100 ms later; a key typed meanwhile (Tab, to reach the view) was
// read while the old view was still shown. A choice is never a tab stop: the view it shows is.
class Choice : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Shortcut &&
            !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            setFocus(Qt::ShortcutFocusReason);
            click();
            return true;
        }
        return QRadioButton::event(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        // Qt makes the focused button of a group its tab stop.
        QRadioButton::focusInEvent(event);
        setFocusPolicy(Qt::ClickFocus);
    }
};

}  // namespace

ViewChoice::ViewChoice(const QString& suffix, QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    auto* group = new QButtonGroup(this);
    const QString names[] = {QStringLiteral("Desenho"), QStringLiteral("Vista3D"),
                             QStringLiteral("Planificacao")};
    const QString texts[] = {TFormVolume::tr("&Desenho"), TFormVolume::tr("&3D"),
                             TFormVolume::tr("&Planificação")};
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        auto* choice = new Choice(texts[i], this);
        choice->setObjectName(names[i] + suffix);
        choice->setFont(Arial(12, true));
        choice->setFocusPolicy(Qt::ClickFocus);
        choice->adjustSize();
        choice->move(left, 0);
        left += choice->width() + kGap;
        group->addButton(choice, i);
        buttons_.push_back(choice);
    }
    buttons_.front()->setChecked(true);
    resize(childrenRect().size());
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) emit changed(View(id));
    });
}

void ViewChoice::choose(View view) {
    buttons_[std::size_t(view)]->setChecked(true);
}

}  // namespace forms

#include "ViewChoice.moc"

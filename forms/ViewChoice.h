// The choice of what stands in a solid page's drawing place: the drawing, the solid in 3D, or
// its net.
#pragma once

#include <QWidget>
#include <vector>

class QRadioButton;

namespace forms {

class ViewChoice : public QWidget {
    Q_OBJECT
public:
    enum View { Drawing, Space, Net };

    // `suffix` ends the buttons' names: "Vista3DCone".
    ViewChoice(const QString& suffix, QWidget* parent);

    void choose(View view);
    const std::vector<QRadioButton*>& buttons() const { return buttons_; }

signals:
    void changed(forms::ViewChoice::View view);

private:
    std::vector<QRadioButton*> buttons_;
};

}  // namespace forms

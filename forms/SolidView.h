// A solid drawn from its catalogue row: turning in space, or unfolded into its net.
#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "solids.h"

namespace forms {

class SolidView : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Space, Net };

    SolidView(const calc::SolidInfo& solid, QWidget* parent);

    void setMode(Mode mode);
    Mode mode() const { return mode_; }
    // The dimensions computed, in field order, and the separators their areas are written
    // with; none: the drawing's proportions, without areas.
    void setDimensions(const std::vector<calc::Extended>& computed,
                       const calc::Separators& separators);
    // The first view, as Home brings it back.
    void resetTurn();

    // The angles it is seen from, in degrees: around the vertical axis, and above the horizon.
    double turn() const { return turn_; }
    double tilt() const { return tilt_; }
    bool toScale() const { return !shown_.capped; }
    // The side it is seen from, in a sentence.
    QString seenFrom() const;
    // Paints the view as it is shown, without its ground, scaled into `target` of another
    // device (a printed sheet, a picture), in vectors where the device keeps them; without
    // `areas`, the net's faces carry their names only.
    void paintFigure(QPainter& painter, const QRectF& target, bool areas = true);

    // Where the texts went at the last painting, in the widget's coordinates.
    const std::vector<QRectF>& textAreas() const { return textAreas_; }
    // The dimension lines of the last painting in 3D.
    const std::vector<QLineF>& markLines() const { return markLines_; }
    // A label of the net's last painting: inside its face's piece, or beside it with a leader
    // line from the piece.
    struct NetLabel {
        std::size_t face;  // in the catalogue's order of the net's faces
        QRectF box;
        QPainterPath piece;
        QLineF leader;  // none (a null line) inside the piece
    };
    const std::vector<NetLabel>& netLabels() const { return netLabels_; }
    std::size_t netFaceCount() const { return net_.faces.size(); }
    // Every piece of the net's last painting.
    const std::vector<QPainterPath>& netPieces() const { return netPieces_; }

signals:
    // A key turned the solid.
    void turnedByKey();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void build();
    void describe();
    void turnBy(double turn, double tilt);
    void paintSpace(QPainter& painter, QRectF area);
    void paintNet(QPainter& painter, QRectF area, bool areas);
    // Places the net's labels for the net drawn through `at`, with the faces' areas once
    // computed unless `areas` is false; false when a face's label finds no room.
    bool placeNetLabels(QPainter& painter, const QRectF& area,
                        const std::function<QPointF(const calc::Point2&)>& at, bool areas);
    QString area(calc::Extended value) const;

    const calc::SolidInfo& solid_;
    Mode mode_ = Mode::Space;
    std::vector<calc::Extended> computed_;
    calc::Separators separators_;
    calc::ShownDimensions shown_{};
    calc::Outline outline_;
    std::vector<calc::Point3> normals_;  // per face, outward
    std::vector<bool> sharp_;            // per edge: between faces meeting at an angle
    struct Edge {
        int from, to, left, right;
    };
    std::vector<Edge> edges_;
    calc::Net net_;       // laid out at the picture's proportions
    calc::Net measured_;  // at the computed dimensions, for the areas; empty before
    bool built_ = false;  // laid out for the dimensions it was last given
    double turn_ = 0;
    double tilt_ = 0;
    QPoint dragFrom_;
    std::vector<QRectF> textAreas_;
    std::vector<QLineF> markLines_;
    std::vector<NetLabel> netLabels_;
    std::vector<QPainterPath> netPieces_;
    QStringList labelTexts_;
};

}  // namespace forms

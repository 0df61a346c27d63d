#pragma once

#include "elements/caption_layout.h"
#include "elements/design.h"
#include "elements/pressable.h"

#include <QCheckBox>
#include <QPushButton>

// One widget for each kind of element. Each takes its name and its place from its design.

namespace zuvi {

/// The client area of a window: the parent of its elements.
class Surface : public QWidget {
public:
    Surface(const Colour& backColor, QWidget* parent);

private:
    void paintEvent(QPaintEvent* event) override;

    Colour backColor_;
};

class LabelWidget : public QWidget {
public:
    LabelWidget(Label design, QWidget* parent);

    const QString& Caption() const { return design_.Caption; }
    void setCaption(const QString& caption);
    std::vector<CaptionLine> lines() const;

private:
    void paintEvent(QPaintEvent* event) override;
    void paintBackground();
    void paintCaption();

    Label design_;
};

class LineWidget : public QWidget {
public:
    LineWidget(Line design, QWidget* parent);

private:
    void paintEvent(QPaintEvent* event) override;

    Line design_;
};

/// An element that shows a picture.
class PictureWidget : public QWidget {
public:
    /// The picture as it looks on the screen. It is painted once, and again only if the density changes.
    const QImage& rendering();

protected:
    PictureWidget(Picture picture, Size area, QWidget* parent);

private:
    Picture picture_;
    Size area_;
    double density_ = 0;
    QImage rendering_;
};

class ImageWidget : public PictureWidget {
public:
    ImageWidget(const Image& design, QWidget* parent);

private:
    void paintEvent(QPaintEvent* event) override;
};

class ContainerWidget : public PictureWidget {
public:
    ContainerWidget(const Container& design, QWidget* parent);

private:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Colour backColor_;
    bool reachedByKeyboard_ = false;
};

class TickBoxWidget : public Pressable<QCheckBox> {
public:
    TickBoxWidget(const TickBox& design, QWidget* parent);

private:
    void paintEvent(QPaintEvent* event) override;
};

class PushButtonWidget : public Pressable<QPushButton> {
public:
    PushButtonWidget(const PushButton& design, QWidget* parent);
};

} // namespace zuvi

#include "elements/widgets.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

namespace zuvi {
namespace {

// The line metrics of the typefaces that the designs name, in ems. A stand-in's own would move the lines:
// URW Bookman's push the board's title half out of its label.
constexpr double linePitch = 1.18;
constexpr double lineAscent = 0.94;

void place(QWidget& widget, const QString& name, const QRect& rect)
{
    widget.setObjectName(name);
    widget.setGeometry(rect);
}

/// Paints a widget in dots, so that edges stay even and pictures sharp at a density such as 1.5.
class DotPainter : public QPainter {
public:
    explicit DotPainter(QWidget* widget) : QPainter(widget), widget_(*widget)
    {
        const QRectF exact = deviceTransform().mapRect(QRectF(widget->rect()));
        area_ = QRect(exact.topLeft().toPoint(), exact.bottomRight().toPoint() - QPoint(1, 1));
        setWorldTransform(deviceTransform().inverted());
    }

    void fill(const Colour& colour) { fillRect(area_, resolve(colour, widget_.palette())); }

    /// What is painted afterwards lies inside the edge.
    void drawSunkenEdge()
    {
        const int width = toDots(edgeWidth, widget_.devicePixelRatio());
        for (int ring = 0; ring < width; ++ring) {
            if (ring < width / 2)
                drawRing(QPalette::Dark, QPalette::Light);
            else
                drawRing(QPalette::Shadow, QPalette::Midlight);
        }
    }

    /// Takes the same room as a sunken edge.
    void drawHighlightedEdge()
    {
        for (int ring = 0; ring < toDots(edgeWidth, widget_.devicePixelRatio()); ++ring)
            drawRing(QPalette::Highlight, QPalette::Highlight);
    }

    void drawFocusMark(const Colour& background)
    {
        QStyleOptionFocusRect mark;
        mark.initFrom(&widget_);
        mark.rect = area_;
        mark.backgroundColor = resolve(background, widget_.palette());
        inStrips(area_, [&](const QRect& strip) {
            setClipRect(strip);
            widget_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, this, &widget_);
        });
        setClipping(false);
    }

    void draw(const QImage& image)
    {
        inStrips({{}, area_.size().boundedTo(image.size())},
                 [&](const QRect& strip) { drawImage(area_.topLeft() + strip.topLeft(), image, strip); });
    }

private:
    /// The toolkit starts worker threads to paint a tall gradient, or a tall image through a ragged clip.
    static void inStrips(const QRect& area, const std::function<void(const QRect&)>& paint)
    {
        constexpr int stripHeight = 16;
        for (int top = area.top(); top <= area.bottom(); top += stripHeight)
            paint(area & QRect(area.left(), top, area.width(), stripHeight));
    }

    void drawRing(QPalette::ColorRole topLeft, QPalette::ColorRole bottomRight)
    {
        const QPalette& scheme = widget_.palette();
        fillRect(QRect(area_.topLeft(), area_.topRight()), scheme.color(topLeft));
        fillRect(QRect(area_.topLeft(), area_.bottomLeft()), scheme.color(topLeft));
        fillRect(QRect(area_.bottomLeft(), area_.bottomRight()), scheme.color(bottomRight));
        fillRect(QRect(area_.topRight(), area_.bottomRight()), scheme.color(bottomRight));
        area_.adjust(1, 1, -1, -1);
    }

    const QWidget& widget_;
    QRect area_;
};

/// The columns that a text takes, from the pen's start. Italic ink reaches past both ends of the advance.
QRect extent(const QFontMetrics& metrics, const QString& text)
{
    return metrics.boundingRect(text) | QRect(0, 0, metrics.horizontalAdvance(text), 1);
}

int offset(Align alignment, int spare)
{
    switch (alignment) {
    case Align::Left: return 0;
    case Align::Right: return spare;
    case Align::Centred: return spare / 2;
    }
    Q_UNREACHABLE();
}

} // namespace

Surface::Surface(const Colour& backColor, QWidget* parent) : QWidget(parent), backColor_(backColor)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), resolve(backColor_, palette()));
}

LabelWidget::LabelWidget(Label design, QWidget* parent) : QWidget(parent), design_(std::move(design))
{
    place(*this, design_.name, toPixels(design_.rect));
    setFont(widgetFont(design_.Font));
    if (design_.BorderStyle == Border::Sunken)
        setContentsMargins(QMargins() + toPixels(edgeWidth));
}

void LabelWidget::setCaption(const QString& caption)
{
    design_.Caption = caption;
    update();
}

std::vector<CaptionLine> LabelWidget::lines() const
{
    const auto widthOf = [this](const QString& text) { return extent(fontMetrics(), text).width(); };
    return layOutCaption(design_.Caption, contentsRect().width(), {widthOf, font().pixelSize()});
}

void LabelWidget::paintEvent(QPaintEvent* /*event*/)
{
    paintBackground();
    paintCaption();
}

void LabelWidget::paintBackground()
{
    DotPainter painter(this);
    if (design_.BackStyle == Backing::Opaque)
        painter.fill(design_.BackColor);
    if (design_.BorderStyle == Border::Sunken)
        painter.drawSunkenEdge();
}

void LabelWidget::paintCaption()
{
    const QRect area = contentsRect();
    const int em = font().pixelSize();

    QPainter painter(this);
    painter.setClipRect(area);
    painter.setPen(resolve(design_.ForeColor, palette()));
    int baseline = area.top() + qRound(lineAscent * em);
    for (const CaptionLine& line : lines()) {
        const QRect text = extent(fontMetrics(), line.text);
        const int left = line.indent + offset(design_.Alignment, area.width() - line.indent - text.width());
        painter.drawText(area.left() + left - text.left(), baseline, line.text);
        baseline += qRound(linePitch * em);
    }
}

LineWidget::LineWidget(Line design, QWidget* parent) : QWidget(parent), design_(std::move(design))
{
    const int reach = design_.BorderWidth;
    const QRect span = QRect::span(toPixels(design_.from), toPixels(design_.to));
    place(*this, design_.name, span.adjusted(-reach, -reach, reach, reach));
}

void LineWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(QPen(resolve(design_.BorderColor, palette()), design_.BorderWidth));
    painter.translate(QPointF(0.5, 0.5) - pos()); // a point means the middle of its pixel
    painter.drawLine(toPixels(design_.from), toPixels(design_.to));
}

PictureWidget::PictureWidget(Picture picture, Size area, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)), area_(area)
{
}

const QImage& PictureWidget::rendering()
{
    if (density_ != devicePixelRatio()) {
        rendering_ = zuvi::render(picture_, area_, devicePixelRatio());
        density_ = devicePixelRatio();
    }
    return rendering_;
}

ImageWidget::ImageWidget(const Image& design, QWidget* parent)
    : PictureWidget(design.Picture, {design.rect.width, design.rect.height}, parent)
{
    place(*this, design.name, toPixels(design.rect));
}

void ImageWidget::paintEvent(QPaintEvent* /*event*/)
{
    DotPainter(this).draw(rendering());
}

ContainerWidget::ContainerWidget(const Container& design, QWidget* parent)
    : PictureWidget(design.Picture, insideEdge(design.rect), parent), backColor_(design.BackColor)
{
    place(*this, design.name, toPixels(design.rect));
    setFocusPolicy(Qt::StrongFocus);
}

/// A focus that only returns, from a menu or another window, looks as it did before.
void ContainerWidget::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        reachedByKeyboard_ = true;
    QWidget::focusInEvent(event);
}

void ContainerWidget::mousePressEvent(QMouseEvent* /*event*/)
{
    reachedByKeyboard_ = false;
    update();
}

/// The toolkit's mark lies beneath the picture and so leaves a formula untouched. A photograph hides it,
/// which is why the edge changes too.
void ContainerWidget::paintEvent(QPaintEvent* /*event*/)
{
    const bool marked = hasFocus() && reachedByKeyboard_;
    DotPainter painter(this);
    if (marked)
        painter.drawHighlightedEdge();
    else
        painter.drawSunkenEdge();
    painter.fill(backColor_);
    if (marked)
        painter.drawFocusMark(backColor_);
    painter.draw(rendering());
}

TickBoxWidget::TickBoxWidget(const TickBox& design, QWidget* parent) : Pressable({Qt::Key_Space}, parent)
{
    place(*this, design.name, toPixels(design.rect));
}

void TickBoxWidget::paintEvent(QPaintEvent* event)
{
    DotPainter(this).fill(SystemColour::ButtonFace);
    QCheckBox::paintEvent(event);
}

PushButtonWidget::PushButtonWidget(const PushButton& design, QWidget* parent)
    : Pressable({Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}, parent)
{
    place(*this, design.name, toPixels(design.rect));
    setText(design.Caption);
    setFont(widgetFont(design.Font));
}

} // namespace zuvi

/*
 * Turns markup into styled runs, lays them out as positioned pieces and draws those. setMarkup()
 * parses once and keeps the runs; relayout() rebuilds the pieces from them whenever the markup or
 * the box changes. draw() only reads the pieces, so they must match the current size by then.
 */
#include "engine/ui/RichText.h"

#include <cairo.h>

#include "engine/base/Create.h"
#include "engine/render/DrawContext.h"

namespace engine::ui
{
RichText* RichText::create()
{
    auto* text = new RichText();
    return autoreleasedOrNull(text, text->init());
}

RichText* RichText::fromMarkup(const std::string& xml)
{
    RichText* text = create();
    // The result can be dropped, as bad markup simply leaves the widget without runs.
    if (text)
        static_cast<void>(text->setMarkup(xml));
    return text;
}

RichText::RichText()
{
    setIgnoreContentSize(true);
}

std::string RichText::description() const
{
    return "RichText";
}

bool RichText::setMarkup(const std::string& xml)
{
    _markup = xml;
    std::optional<std::vector<RichTextRun>> runs = RichTextMarkup::parse(xml);
    // Bad markup clears the old runs too, so the previous text does not stay on screen.
    _runs = runs ? std::move(*runs) : std::vector<RichTextRun>();
    relayout();
    return runs.has_value();
}

void RichText::relayout()
{
    const bool wraps = !isIgnoringContentSize();
    // A width of 0 tells the flow not to wrap.
    const float width = wraps ? contentSize().width : 0.0f;
    RichTextFlow::Result flowed = RichTextFlow::flow(_runs, width, 0.0f);
    _textSize = flowed._size;
    _lineCount = flowed._lineCount;
    _pieces = std::move(flowed._pieces);
    // Pieces were stacked down from 0; the widget's space has its top at the
    // text height when the size follows the text, else at the fixed height.
    const float top = wraps ? contentSize().height : _textSize.height;
    // Two lines of 20 come back at y -20 and -40. When the size follows the text, 40 is added and
    // they sit at 20 and 0; in a fixed height of 30 they sit at 10 and -10, so the second is cut
    // in half.
    for (RichTextPiece& piece : _pieces)
        piece._box.origin.y += top;
    // Must follow the update of _textSize, which naturalSize() reports.
    if (!wraps)
        refreshContentSize();
}

Size RichText::naturalSize() const
{
    return _textSize;
}

void RichText::fitRenderers()
{
    relayout();
}

void RichText::draw(DrawContext& context) const
{
    Widget::draw(context);
    const std::uint8_t opacity = effectiveOpacity();
    const Rgb tint = effectiveColor();
    const bool clipped = !isIgnoringContentSize();
    if (clipped)
        context.pushClip(Rect(Vec2(), contentSize()));
    for (const RichTextPiece& piece : _pieces)
    {
        // Pieces wholly below the box are skipped before enterBox(), so enterBox() and leaveBox()
        // stay paired.
        if (clipped && piece._box.maxY() <= 0.0f)
            continue;
        // The tint multiplies each channel: 200 with a tint of 128 gives 100, and a tint of 255
        // changes nothing.
        const Rgb color{static_cast<std::uint8_t>(piece._color.r * tint.r / 255),
                        static_cast<std::uint8_t>(piece._color.g * tint.g / 255),
                        static_cast<std::uint8_t>(piece._color.b * tint.b / 255)};
        context.record(DrawKind::LABEL, piece._text, piece._box, color, opacity, false);
        cairo_t* cairo = context.enterBox(piece._box);
        cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0,
                              opacity / 255.0);
        piece._layout->fill(cairo, 0.0f, 0.0f, piece._box.size.width, 0.0f);
        context.leaveBox();
    }
    if (clipped)
        context.popClip();
}

Widget* RichText::newCloneInstance() const
{
    return RichText::create();
}

void RichText::copyOwnProperties(const Widget* source)
{
    const auto* text = dynamic_cast<const RichText*>(source);
    if (!text)
        return;
    _markup = text->_markup;
    // Copying the parsed runs saves parsing again; the pieces are rebuilt for this widget's own
    // size.
    _runs = text->_runs;
    relayout();
}
} // namespace engine::ui

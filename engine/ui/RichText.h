#pragma once

#include <string>
#include <vector>

#include "engine/ui/RichTextFlow.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/Widget.h"

namespace engine::ui
{
// Styled text from a small XML markup (see RichTextMarkup). While the size is
// ignored (the default) the widget is as large as its lines; with
// setIgnoreContentSize(false) and a content size, the text wraps at that
// width from the top and is cut off at the height, never growing the widget.
// Markup that is not well formed gives an empty widget and one warning.
class RichText : public Widget
{
public:
    static RichText* create();
    // Never null for bad markup: the widget is then empty.
    static RichText* fromMarkup(const std::string& xml);
    [[nodiscard]] std::string description() const override;

    // False, with one warning, when the markup is not well formed.
    bool setMarkup(const std::string& xml);
    [[nodiscard]] const std::vector<RichTextPiece>& pieces() const
    {
        return _pieces;
    }
    [[nodiscard]] int lineCount() const
    {
        return _lineCount;
    }

    [[nodiscard]] Size naturalSize() const override;
    void draw(DrawContext& context) const override;

protected:
    RichText();

    void fitRenderers() override;
    [[nodiscard]] Widget* newCloneInstance() const override;
    void copyOwnProperties(const Widget* source) override;

private:
    void relayout();

    std::string _markup;
    std::vector<RichTextRun> _runs;
    std::vector<RichTextPiece> _pieces;
    Size _textSize;
    int _lineCount = 0;
};
} // namespace engine::ui

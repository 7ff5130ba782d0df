/*
 * Pairs a font made from raw data with the system's sans-serif face, and presents the two to JUCE
 * as one typeface. Text is cut into runs by what the data covers, and each run is measured and
 * turned into glyph numbers by a single face. Numbers from the system's face carry a mark bit, by
 * which the later calls for outlines and edge tables find the right face again. The system's face
 * is made on the first text that needs it, then kept.
 */
#include "kit/FontFallback.h"

#include "files/FontCoverage.h"

namespace velvane
{
namespace
{

/** Marks the glyphs of the system's face, whose numbers would otherwise be taken for the font's own. */
constexpr int systemGlyph = 1 << 30;

class FallbackTypeface final : public juce::Typeface
{
public:
    // The base is initialised before the members, so the name and style are read before ownFace is
    // moved from.
    FallbackTypeface(juce::Typeface::Ptr ownFace, FontCoverage ownCoverage)
        : Typeface(ownFace->getName(), ownFace->getStyle()), own(std::move(ownFace)),
          coverage(std::move(ownCoverage))
    {
    }

    // The metrics are the own face's even for text that falls back, so a line's height does not
    // depend on its characters.
    float getAscent() const override { return own->getAscent(); }
    float getDescent() const override { return own->getDescent(); }
    float getHeightToPointsFactor() const override { return own->getHeightToPointsFactor(); }
    bool isHinted() const override { return own->isHinted(); }

    float getStringWidth(const juce::String& text) override
    {
        float width = 0.0f;
        forEachRun(text, [&](juce::Typeface& face, const juce::String& run, int)
                   { width += face.getStringWidth(run); });
        return width;
    }

    void getGlyphPositions(const juce::String& text, juce::Array<int>& glyphs,
                           juce::Array<float>& xOffsets) override
    {
        float x = 0.0f;
        forEachRun(text,
                   [&](juce::Typeface& face, const juce::String& run, int mark)
                   {
                       juce::Array<int> runGlyphs;
                       juce::Array<float> runOffsets;
                       face.getGlyphPositions(run, runGlyphs, runOffsets);
                       // A run has one offset more than it has glyphs: the last is where the run
                       // ends. It is left out here and moves x on instead, and the total is added
                       // once after all runs. Runs with offsets 0, 6, 11 and 0, 8 join to 0, 6,
                       // 11, 19.
                       for (int i = 0; i < runGlyphs.size(); ++i)
                       {
                           glyphs.add(runGlyphs[i] | mark);
                           xOffsets.add(x + runOffsets[i]);
                       }
                       x += runOffsets.getLast();
                   });
        xOffsets.add(x);
    }

    bool getOutlineForGlyph(int glyph, juce::Path& path) override
    {
        // The mark is taken off first, as the face knows only its own numbers.
        return faceOf(glyph).getOutlineForGlyph(glyph & ~systemGlyph, path);
    }

    juce::EdgeTable* getEdgeTableForGlyph(int glyph, const juce::AffineTransform& transform,
                                          float height) override
    {
        // Each face hints its own glyphs, so that the font's own look exactly as they would without it.
        return faceOf(glyph).getEdgeTableForGlyph(glyph & ~systemGlyph, transform, height);
    }

private:
    /** Hands the text on in runs that one face draws, the whole text at once where the font covers it. */
    template <typename Work>
    void forEachRun(const juce::String& text, Work&& work)
    {
        const auto covered = [this](juce::juce_wchar c)
        { return coverage.contains(static_cast<char32_t>(c)); };
        bool allCovered = true;
        for (const auto character : text)
            allCovered = allCovered && covered(character);

        // The order of the tests keeps the system's face from being made for covered text. Empty
        // text counts as covered and is still handed on once. Without a system face, the own face
        // gets everything.
        if (allCovered || systemFace() == nullptr)
        {
            work(*own, text, 0);
            return;
        }

        // The character at the start always matches itself, so each round moves on by at least
        // one. If the font covers a and b but not Ω, "aΩb" gives three runs, and only the middle
        // one is marked.
        for (auto start = text.getCharPointer(); !start.isEmpty();)
        {
            const bool isOwn = covered(*start);
            auto end = start;
            while (!end.isEmpty() && covered(*end) == isOwn)
                ++end;
            work(isOwn ? *own : *systemFace(), juce::String(start, end), isOwn ? 0 : systemGlyph);
            start = end;
        }
    }

    // The system's face can be dereferenced for a mark set by forEachRun, which sets it only after
    // systemFace() has returned a face.
    juce::Typeface& faceOf(int glyph) { return (glyph & systemGlyph) != 0 ? *systemFace() : *own; }

    juce::Typeface* systemFace()
    {
        if (system == nullptr)
        {
            // Our semi-bold takes the system's regular face, as the system's bold is far heavier than it.
            const auto style = own->getStyle();
            // "Bold Italic" asks for the system's "Bold", as a slant is not carried over, and
            // "SemiBold" for "Regular".
            const bool bold = style.containsIgnoreCase("bold") && !style.containsIgnoreCase("semi");
            system = juce::Font(juce::Font::getDefaultSansSerifFontName(), bold ? "Bold" : "Regular", 1.0f)
                         .getTypefacePtr();
        }
        return system.get();
    }

    const juce::Typeface::Ptr own;
    const FontCoverage coverage;
    juce::Typeface::Ptr system; // made when first needed
};

} // namespace

juce::Font fontWithFallback(const void* data, size_t size)
{
    auto face = juce::Typeface::createSystemTypefaceFor(data, size);
    const auto coverage = FontCoverage::of({static_cast<const std::byte*>(data), size});
    // Without a known coverage there is nothing to split text by, so the font is then the bare
    // face.
    return coverage ? juce::Font(new FallbackTypeface(face, *coverage)) : juce::Font(face);
}

} // namespace velvane

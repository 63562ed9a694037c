/*
 * Turns words into outline shapes. Pango lays the words out at one large master size, cairo
 * supplies each glyph as a flattened path, and the letters are then scaled to their true size,
 * jittered and placed one by one. Straight and bent lettering share this path and differ only in
 * the function that maps a letter's set position to its final place. The font contexts are shared
 * by all threads, so layout and outlining happen under one lock, while placing does not need it.
 */
#include "kit/paint/lettering.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "bake/locations.hpp"
#include "kit/paint/dice.hpp"

namespace art {

namespace {

/// Words are set at this size and their outlines scaled, so that nothing is rounded to pixels.
constexpr double masterSize = 256;
// Half of this, 89.6 units, is how far a letter's centre lies above its baseline.
constexpr double capitalHeight = .7 * masterSize;

// Fits GObjects only. The cairo, fontconfig and attribute objects below have their own release
// calls.
struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using Owned = std::unique_ptr<T, Unref>;

// Both parts are in master units. The outline lies about (0, 0), so turning or scaling a letter
// pivots on its own middle and leaves `centre` alone.
struct Letter {
    Shape outline;  ///< About the middle of its own capital height.
    Point centre;
};

// The names stand in the order of `Face`, whose value is the index. `Poster` would be index 4,
// past the end of the four, so it has to be answered first.
std::filesystem::path fileOf(Face face) {
    constexpr std::array weights{"500Medium", "500Medium_Italic", "700Bold", "900Black"};
    if (face == Face::Poster) return locations::posterFont();
    return locations::montserrat() / ("Montserrat_" + std::string(weights.at(static_cast<int>(face))) + ".ttf");
}

/// A context that knows one font file and none of the machine's own.
Owned<PangoContext> contextFor(Face face) {
    const Owned<PangoFontMap> fonts(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    // The configuration starts without fonts. A character that the one added file lacks therefore
    // counts as an unknown glyph, rather than being borrowed from another face, and `typeset`
    // relies on that.
    FcConfig* config = FcConfigCreate();
    const bool found = FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(fileOf(face).c_str())) != 0;
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts.get()), config);
    // The font map holds its own reference by now. Throwing only after this release keeps a failed
    // load from leaking the configuration.
    FcConfigDestroy(config);
    if (!found) throw std::runtime_error("cannot read the font " + fileOf(face).string());

    Owned<PangoContext> context(pango_font_map_create_context(fonts.get()));
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would snap outlines and advances to whole pixels at the master size, and the scaled
    // letters would carry those errors along.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);

    PangoFontDescription* font = pango_font_description_new();
    // No family is named, since the map offers just one font. An absolute size keeps the screen's
    // resolution out of the sum.
    pango_font_description_set_absolute_size(font, masterSize * PANGO_SCALE);
    pango_context_set_font_description(context.get(), font);
    pango_font_description_free(font);
    return context;
}

Shape outlineOf(PangoFont* font, PangoGlyph index, Point origin) {
    // Nothing is painted here. The tiny surface exists because cairo needs a target before it can
    // build a path.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cairo = cairo_create(surface);
    const cairo_glyph_t glyph{index, origin.x, origin.y};
    cairo_set_scaled_font(cairo, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    cairo_glyph_path(cairo, &glyph, 1);
    cairo_path_t* steps = cairo_copy_path_flat(cairo);
    Shape outline;
    // A header's length counts itself and its points, so adding it lands on the next header. A
    // flattened path has no curves, which leaves one point for each step except a close, which has
    // none.
    for (int k = 0; k < steps->num_data; k += steps->data[k].header.length) {
        const cairo_path_data_t* step = steps->data + k;
        if (step->header.type == CAIRO_PATH_MOVE_TO) outline.contours.emplace_back();
        if (step->header.type != CAIRO_PATH_CLOSE_PATH)
            outline.contours.back().emplace_back(step[1].point.x, step[1].point.y);
    }
    // Cairo follows a closed contour with a fresh move, which leaves a contour of a single point.
    // Fewer than three points enclose nothing.
    std::erase_if(outline.contours, [](const Shape::Contour& contour) { return contour.size() < 3; });
    cairo_path_destroy(steps);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return outline;
}

void addLine(std::vector<Letter>& letters, PangoLayoutLine* line, Align align, double y) {
    PangoRectangle extent;
    pango_layout_line_get_extents(line, nullptr, &extent);
    double x = -pango_units_to_double(extent.width) * static_cast<int>(align) / 2;
    for (const GSList* link = line->runs; link != nullptr; link = link->next) {
        const auto* run = static_cast<const PangoGlyphItem*>(link->data);
        for (int k = 0; k < run->glyphs->num_glyphs; ++k) {
            const PangoGlyphInfo& glyph = run->glyphs->glyphs[k];
            const double half = pango_units_to_double(glyph.geometry.width) / 2;
            // The pen starts half an advance left of the letter's centre and half a capital below
            // it, which brings the outline about (0, 0).
            const Point origin{pango_units_to_double(glyph.geometry.x_offset) - half, capitalHeight / 2};
            // An empty glyph yields no letter, but its width still moves the pen on.
            if (glyph.glyph != PANGO_GLYPH_EMPTY)
                letters.push_back({outlineOf(run->item->analysis.font, glyph.glyph, origin), {x + half, y}});
            x += 2 * half;
        }
    }
}

/// Sets words at the master size. Pango's fonts are costly to open and not to be shared, so threads take turns.
std::vector<Letter> typeset(const std::string& words, const Type& type) {
    static std::mutex turn;
    const std::lock_guard lock(turn);
    // Built once, under the lock, in the order of `Face`, which indexes it below. If a font cannot
    // be read the exception leaves the array unbuilt, and the next call tries again.
    static const std::array contexts{contextFor(Face::Medium).release(), contextFor(Face::MediumItalic).release(),
                                     contextFor(Face::Bold).release(), contextFor(Face::Black).release(),
                                     contextFor(Face::Poster).release()};

    // From the caller's units to the master size: at size 24, a wrap of 240 becomes 2560.
    const auto toPango = [&](double units) { return pango_units_from_double(units * masterSize / type.size); };
    const Owned<PangoLayout> layout(pango_layout_new(contexts.at(static_cast<int>(type.face))));
    pango_layout_set_text(layout.get(), words.c_str(), -1);
    if (type.wrap > 0) pango_layout_set_width(layout.get(), toPango(type.wrap));
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(toPango(type.tracking)));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::invalid_argument("the face lacks a character of \"" + words + "\"");

    std::vector<Letter> letters;
    for (int k = 0; k < pango_layout_get_line_count(layout.get()); ++k)
        addLine(letters, pango_layout_get_line_readonly(layout.get(), k), type.align, k * type.leading * masterSize);
    return letters;
}

/// The words as one shape at their true size; `place` says where a letter goes, given where it was set.
Shape pasteUp(const std::string& words, const Type& type, const std::function<Placement(Point)>& place) {
    const double scale = type.size / masterSize;
    // Seeded by the length in bytes alone, so two strings of equal length start from the same
    // seed.
    Dice dice(words.size());
    Shape result{.crisp = true};
    for (const Letter& letter : typeset(words, type)) {
        // The hop is added before `place` is asked, so on a curve it follows the path. The lean
        // adds to the turn that `place` chose, whereas the scale replaces whatever it set.
        Placement placement = place(letter.centre * scale + Point{0, dice.spread(type.jitter * type.size * .04)});
        placement.turn += dice.spread(type.jitter * 4.5);
        placement.scale = scale * (1 + dice.spread(type.jitter * .05));
        for (Shape::Contour& contour : letter.outline.mapped(placement).contours)
            result.contours.push_back(std::move(contour));
    }
    return result;
}

}  // namespace

Shape lettering(const std::string& words, Point anchor, const Type& type) {
    const Shape set = pasteUp(words, type, [&](Point centre) { return Placement{anchor + centre}; });
    const double width = set.bounds().width;
    // Measured with the jitter included. Scaling about the anchor keeps the anchored point still:
    // a width of 300 with a fit of 240 shrinks to .8.
    return type.fit > 0 && width > type.fit ? set.scaled(type.fit / width, anchor) : set;
}

Shape letteringAlong(const std::string& words, const Shape& along, const Type& type) {
    const double length = along.length();
    return pasteUp(words, type, [&](Point centre) {
        // Turns a distance along the line into a fraction of the path. On a path 400 long, a
        // centred letter at x = -100 gets .5 - .25 = .25. Its y is laid off at right angles to the
        // path.
        const double t = static_cast<int>(type.align) / 2. + centre.x / length;
        return Placement{along.pointAt(t) + polar(centre.y, along.angleAt(t) + 90), along.angleAt(t)};
    });
}

}  // namespace art

/*
 * Draws a sheet of labelled cells, each showing a sprite or a posed rig as a list of stamps.
 * SpriteCells or RigCells makes the cells, and SheetPainter then measures them, lays them out in
 * rows and paints them, in that order, since each step uses what the one before stored in the
 * cells. Figures have y pointing up while rasters and the sheet have it pointing down, which is
 * why some scales are negative.
 */
#include "contact_sheet.h"

#include <cairo.h>

#include <glm/common.hpp>

#include "platform/skeleton/rig_pose.h"
#include "rasterizer.h"

namespace gravelark {
namespace {

constexpr float kSheetWidth = 1600;
constexpr float kGap = 6;
constexpr float kLabelHeight = 15;
constexpr float kLetterWidth = 6.6f;
constexpr int kFramesPerAnimation = 8;
// Sprites are drawn finer than they are shown, so that turning them does not blur them.
constexpr double kOversampling = 1.5;

struct Stamp {
    std::string sprite;
    Affine placement;
    Color color;
};

struct Cell {
    std::string label;
    std::vector<Stamp> stamps;
    // LayOut breaks the row before such a cell, even if there is room left.
    bool startsRow = false;
    Rect bounds;       // around the stamps and the origin, in the figure's space
    Vector2 corner{};  // top left, on the sheet
};

std::vector<Cell> SpriteCells(const SourceTree& sources, const std::string& subject) {
    std::vector<Cell> cells;
    for (const std::string& name : sources.SpritesUnder(subject)) {
        // Takes the subject itself and what lies below it: for `ui/icon`, `ui/icon/star` is
        // labelled `star`, while a name like `ui/icons` is passed over.
        const std::string rest = name.substr(subject.size());
        if (rest.empty() || rest[0] == '/') cells.push_back({rest.empty() ? name : rest.substr(1), {{name}}});
    }
    return cells;
}

class RigCells {
public:
    // An equals sign is looked for first, then the full name of a skin; the rest become words to
    // find in animation names. Of several slot=attachment filters the last one counts, whereas
    // skins and words add up.
    RigCells(Rig rig, const std::vector<std::string>& filters) : m_rig(std::move(rig)) {
        for (const std::string& filter : filters) {
            if (const std::size_t equals = filter.find('='); equals != std::string::npos) {
                m_slotPrefix = filter.substr(0, equals);
                m_attachment = filter.substr(equals + 1);
            } else if (const int skin = IndexOfName(m_rig.skins, filter); skin != kNoIndex) {
                m_skins.push_back(skin);
            } else {
                m_words.push_back(filter);
            }
        }
    }

    // Moves the cells out at the end, so it is meant to be called once per object.
    std::vector<Cell> Make() {
        if (m_attachment == "*") {
            AddAttachments();
        } else {
            if (m_words.empty())
                ForEachSkin([&](int skin) { Add("skin " + m_rig.skins[skin].name, skin, {}); });
            // This has to follow the skin cells, because ForEachSkin takes an empty list for all
            // skins. Without any filter the sheet thus shows every skin once, but animations in
            // the first skin only.
            if (m_words.empty() && m_skins.empty()) m_skins = {0};
            ForEachSkin([&](int skin) { AddAnimations(skin); });
        }
        return std::move(m_cells);
    }

private:
    void ForEachSkin(const auto& visit) {
        // Follows the order of the rig, whatever the order of the filters, and shows a skin named
        // twice just once.
        for (int skin = 0; skin < std::ssize(m_rig.skins); ++skin) {
            if (m_skins.empty() || std::ranges::count(m_skins, skin) > 0) visit(skin);
        }
    }

    void AddAttachments() {
        const auto slot = std::ranges::find_if(
            m_rig.slots, [&](const RigSlot& s) { return s.name.starts_with(m_slotPrefix); });
        // No cells result, which DrawContactSheet reports as an error.
        if (slot == m_rig.slots.end()) return;
        for (const RigAttachment& attachment : slot->attachments) {
            // Replaces the `*`, since Add looks up m_attachment by name to decide what the slot
            // wears.
            m_attachment = attachment.name;
            ForEachSkin([&](int skin) { Add(attachment.name, skin, {}); });
        }
    }

    void AddAnimations(int skin) {
        for (const RigAnimation& animation : m_rig.animations) {
            const auto inName = [&](const std::string& word) {
                return animation.name.find(word) != std::string::npos;
            };
            // An animation tied to a skin is left out under the others.
            if (animation.skin != kNoIndex && animation.skin != skin) continue;
            if (!m_words.empty() && std::ranges::none_of(m_words, inName)) continue;
            for (int frame = 0; frame < kFramesPerAnimation; ++frame) {
                Add(frame == 0 ? animation.name : "", skin,
                    {animation.clip, frame / (kFramesPerAnimation - 1.f)});
                m_cells.back().startsRow = frame == 0;
            }
        }
    }

    void Add(const std::string& label, int skin, RigMoment moment) {
        // Begins with what the skin wears; its slots run parallel to those of the rig. The chosen
        // attachment then replaces the picture in every slot whose name has the prefix and which
        // offers it.
        std::vector<SlotPose> slots = m_rig.skins[skin].slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const RigSlot& slot = m_rig.slots[i];
            const int worn = IndexOfName(slot.attachments, m_attachment);
            if (worn != kNoIndex && slot.name.starts_with(m_slotPrefix))
                slots[i] = {slot.attachments[worn].picture};
        }
        Cell& cell = m_cells.emplace_back(Cell{label});
        for (const PosedSprite& posed :
             m_poser.Pose(m_rig, {.skin = skin, .moment = moment, .slots = slots})) {
            cell.stamps.push_back({m_rig.sprites[posed.sprite], posed.placement, posed.color});
        }
    }

    Rig m_rig;
    RigPoser m_poser;
    std::vector<int> m_skins;
    std::vector<std::string> m_words;
    std::string m_slotPrefix;
    std::string m_attachment;
    std::vector<Cell> m_cells;
};

class SheetPainter {
public:
    SheetPainter(const SourceTree& sources, float zoom) : m_sources(sources), m_zoom(zoom) {}

    void Paint(std::vector<Cell>& cells, const Path& output) {
        for (Cell& cell : cells) Measure(cell);
        const Vector2 size = LayOut(cells);
        // LayOut adds up whole numbers only, so the conversion to int cuts nothing off.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(size.x), int(size.y));
        m_cairo = cairo_create(surface);
        Fill({{0, 0}, size}, Color::Hex(0x2c2148));
        cairo_set_font_size(m_cairo, 12);
        for (const Cell& cell : cells) PaintCell(cell);
        // The status is kept until both Cairo objects are freed, so that the exception does not
        // leak them.
        const cairo_status_t status = cairo_surface_write_to_png(surface, output.c_str());
        cairo_destroy(m_cairo);
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) throw BakeError(output, cairo_status_to_string(status));
    }

private:
    // Texels per unit of the figure: at zoom 2 a sprite is rasterized at 3 and shrunk by 1.5 when
    // painted.
    double Density() const { return m_zoom * kOversampling; }

    // Rasterizes at the first request and keeps the result, as the frames of an animation use the
    // same sprites again and again. The reference stays valid while others are added, because a
    // std::map does not move its elements.
    const Raster& RasterOf(const std::string& name) {
        if (!m_rasters.contains(name)) {
            m_rasters.emplace(name, Rasterize(m_sources.Sprite(name), m_sources.GetPalette(), Density()));
        }
        return m_rasters.at(name);
    }

    // From the texels of a stamp's raster to the figure's space.
    Affine TexelsToFigure(const Stamp& stamp) {
        const Raster& raster = RasterOf(stamp.sprite);
        const float unit = 1 / Density();
        // Puts the pivot at the stamp's origin and flips y. With density 3 and pivot (30, 60),
        // texel (0, 0) goes to (-10, 20) and texel (30, 60) to (0, 0), before the placement
        // applies.
        return stamp.placement * Affine::Of(Vector2(-raster.pivotX, raster.pivotY) * unit, 0, {unit, -unit});
    }

    void Measure(Cell& cell) {
        // Starting from zero keeps the origin inside the bounds, even when all stamps lie to one
        // side of it.
        Vector2 low{0, 0}, high{0, 0};
        for (const Stamp& stamp : cell.stamps) {
            const Bitmap& bitmap = RasterOf(stamp.sprite).bitmap;
            const Rect bounds = TexelsToFigure(stamp).Bounds({{0, 0}, Vector2(bitmap.width, bitmap.height)});
            low = glm::min(low, bounds.min);
            high = glm::max(high, bounds.Max());
        }
        // Bounds are in units, so lengths on the sheet are divided by the zoom: the gap of 6
        // becomes 3 units at zoom 2.
        cell.bounds = {low - kGap / m_zoom, high - low + 2 * kGap / m_zoom};
        // Makes room for the label, which has the cell's width to itself: ten letters need 66 on
        // the sheet.
        cell.bounds.size.x = std::max(cell.bounds.size.x, cell.label.size() * kLetterWidth / m_zoom);
    }

    // Fills rows from the left. The cells of a row are made equally high, with their origins in line.
    Vector2 LayOut(std::vector<Cell>& cells) const {
        Vector2 size{0, kGap};
        for (auto first = cells.begin(), last = first; first != cells.end(); first = last) {
            float x = kGap, low = 0, high = 0;
            // The first cell of a row is placed without asking whether it fits. A cell wider than
            // the sheet therefore gets a row of its own and widens the sheet, and the outer loop
            // always advances.
            do {
                last->corner = {x, size.y};
                x += std::ceil(last->bounds.size.x * m_zoom) + 2;
                low = std::min(low, last->bounds.min.y);
                high = std::max(high, last->bounds.Max().y);
                ++last;
            } while (last != cells.end() && !last->startsRow &&
                     x + last->bounds.size.x * m_zoom < kSheetWidth);
            for (auto cell = first; cell != last; ++cell) {
                // PaintCell derives the origin from the top of these bounds, so a shared `low` and
                // `high` put the origins of a row on one line.
                cell->bounds = {{cell->bounds.min.x, low}, {cell->bounds.size.x, high - low}};
            }
            size = {std::max(size.x, x + kGap),
                    size.y + kLabelHeight + std::ceil((high - low) * m_zoom) + kGap};
        }
        return size;
    }

    void Fill(const Rect& rect, Color color) {
        cairo_set_source_rgba(m_cairo, color.r, color.g, color.b, color.a);
        cairo_rectangle(m_cairo, rect.min.x, rect.min.y, rect.size.x, rect.size.y);
        cairo_fill(m_cairo);
    }

    void PaintCell(const Cell& cell) {
        const Rect area{cell.corner + Vector2{0, kLabelHeight}, cell.bounds.size * m_zoom};
        // With bounds from x = -20 and up to y = 50, at zoom 2, the origin lies 40 right of and
        // 100 below the area's corner.
        const Vector2 origin = area.min + Vector2{-cell.bounds.min.x, cell.bounds.Max().y} * m_zoom;
        Fill(area, Color::Hex(0xa9c4dc));
        // Darkens what lies below the origin, so that the figure's ground line shows.
        Fill({{area.min.x, origin.y}, {area.size.x, area.Max().y - origin.y}}, Color::Hex(0x8d9ab8));
        for (const Stamp& stamp : cell.stamps) PaintStamp(stamp, Affine::Of(origin, 0, {m_zoom, -m_zoom}));
        // Painted after the stamps, so that they cannot hide the mark of the origin.
        Fill({origin - 1.5f, {3, 3}}, Color::Hex(0xff00ff));
        cairo_set_source_rgb(m_cairo, 1, 1, 1);
        cairo_move_to(m_cairo, area.min.x, area.min.y - 3);
        cairo_show_text(m_cairo, cell.label.c_str());
    }

    void PaintStamp(const Stamp& stamp, const Affine& figureToSheet) {
        const Affine map = figureToSheet * TexelsToFigure(stamp);
        // Cairo gives up on the whole sheet when it meets a map that it cannot invert.
        if (std::abs(map.x.x * map.y.y - map.x.y * map.y.x) < 1e-4f) return;

        const Bitmap& bitmap = RasterOf(stamp.sprite).bitmap;
        std::vector<std::uint32_t> argb;
        for (const Texel& texel : bitmap.texels) {
            // Cairo wants colours multiplied by alpha, while a Bitmap holds them straight. Alpha
            // 200 under a tint of 0.5 becomes 100, and a red of 255 with a full tint is then
            // stored as 100.
            const float alpha = texel.a * stamp.color.a;
            const auto level = [&](int value, float tint) {
                return std::uint32_t(value * tint * alpha / 255);
            };
            argb.push_back(std::uint32_t(alpha) << 24 | level(texel.r, stamp.color.r) << 16 |
                           level(texel.g, stamp.color.g) << 8 | level(texel.b, stamp.color.b));
        }
        // The surface borrows `argb` instead of copying it, so it must be gone before the vector
        // is.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
            bitmap.width * 4);
        const cairo_matrix_t matrix{map.x.x, map.x.y, map.y.x, map.y.y, map.origin.x, map.origin.y};
        cairo_save(m_cairo);
        // The matrix comes before the source, since Cairo fixes a source to the matrix in force
        // when it is set.
        cairo_set_matrix(m_cairo, &matrix);
        cairo_set_source_surface(m_cairo, surface, 0, 0);
        cairo_paint(m_cairo);
        cairo_restore(m_cairo);
        cairo_surface_destroy(surface);
    }

    const SourceTree& m_sources;
    float m_zoom;
    std::map<std::string, Raster> m_rasters;
    cairo_t* m_cairo = nullptr;
};

}  // namespace

void DrawContactSheet(const SourceTree& sources, const std::string& subject,
                      const std::vector<std::string>& filters, double zoom, const Path& output) {
    // Filters have a meaning for rigs only; for other subjects they are ignored.
    std::vector<Cell> cells = subject.starts_with("rigs/")
                                  ? RigCells(sources.ReadRig(subject), filters).Make()
                                  : SpriteCells(sources, subject);
    if (cells.empty()) throw BakeError(subject, "there is nothing to show");
    SheetPainter(sources, static_cast<float>(zoom)).Paint(cells, output);
}

}  // namespace gravelark

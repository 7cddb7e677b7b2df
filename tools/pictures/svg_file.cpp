/*
 * Parses an SVG file into a tree of nodes and writes each sprite back out as a separate fragment
 * with the styles and definitions that it refers to. An SvgFile first strips layout offsets, then
 * indexes ids and gathers styles, then checks the names, and only after that can Sprites()
 * describe and serialize the groups. The id index points into the tree, so the tree must not
 * change once it is built, and an SvgFile must not be copied. Any mistake in the source ends in a
 * BakeError for the file.
 */
#include "svg_file.h"

#include <glib.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace gravelark {
namespace {

constexpr double kInterfaceScale = 1.5;
constexpr double kLargeScale = 3;

// An element, or without a tag a run of text.
struct Node {
    std::string tag;
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<Node> children;

    std::string Attribute(const std::string& name, const std::string& otherwise = "") const {
        const auto found = attributes.find(name);
        return found == attributes.end() ? otherwise : found->second;
    }

    // Visits the node itself before its children, in document order.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        visit(*this);
        for (const Node& child : children) child.ForEach(visit);
    }
};

Node ParseXml(const Path& file) {
    using Stack = std::vector<Node>;
    GMarkupParser parser{};
    parser.start_element = [](auto*, const char* tag, const char** names, const char** values, void* data,
                              auto**) {
        // The open elements form a stack, with the innermost at the back.
        Node& node = static_cast<Stack*>(data)->emplace_back(Node{tag});
        for (; *names; ++names, ++values) node.attributes[*names] = *values;
    };
    parser.end_element = [](auto*, const char*, void* data, auto**) {
        Stack& stack = *static_cast<Stack*>(data);
        // A closed element moves into its parent, the entry just below it. This works for the
        // outermost element too, because the stack starts with one empty node that is never
        // closed.
        stack[stack.size() - 2].children.push_back(std::move(stack.back()));
        stack.pop_back();
    };
    parser.text = [](auto*, const char* text, gsize length, void* data, auto**) {
        // Text becomes a child without a tag, so that it keeps its place between the sibling
        // elements.
        static_cast<Stack*>(data)->back().children.push_back({"", std::string(text, length)});
    };

    const std::string text = ReadFile(file);
    Stack stack(1);
    g_autoptr(GMarkupParseContext) context =
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &stack, nullptr);
    g_autoptr(GError) error = nullptr;
    if (!g_markup_parse_context_parse(context, text.data(), std::ssize(text), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        throw BakeError(file, error->message);
    }
    const auto root = std::ranges::find(stack[0].children, "svg", &Node::tag);
    if (root == stack[0].children.end()) throw BakeError(file, "is not an SVG drawing");
    return std::move(*root);
}

std::string Escaped(const std::string& text) {
    g_autofree char* escaped = g_markup_escape_text(text.c_str(), -1);
    return escaped;
}

std::string AttributeText(const Node& node) {
    std::string text;
    for (const auto& [name, value] : node.attributes) text += " " + name + "=\"" + Escaped(value) + "\"";
    return text;
}

// Parsing has resolved the entities, so text and attribute values are escaped again on the way
// out.
std::string ToXml(const Node& node) {
    if (node.tag.empty()) return Escaped(node.text);
    std::string xml = "<" + node.tag + AttributeText(node) + ">";
    for (const Node& child : node.children) xml += ToXml(child);
    return xml + "</" + node.tag + ">";
}

// Takes what follows each dot up to a space, comma, brace, dot or line break, so ".a.b, .c {"
// yields a, b and c.
void CollectClasses(const std::string& css, std::set<std::string>& classes) {
    for (std::size_t dot = css.find('.'); dot != std::string::npos; dot = css.find('.', dot + 1)) {
        classes.insert(css.substr(dot + 1, css.find_first_of(" ,{.\n", dot + 1) - dot - 1));
    }
}

// Finds both ways to refer to an element: an attribute whose name ends in href, which covers
// xlink:href, and url(#...) anywhere in a value. In "url(#g)" the '#' is at 4, so the id starts at
// 5 and runs to the bracket at 6. The search goes on from there, so one value may hold several
// references.
std::vector<std::string> ReferencesOf(const Node& node) {
    std::vector<std::string> ids;
    for (const auto& [name, value] : node.attributes) {
        if (name.ends_with("href") && value.starts_with('#')) ids.push_back(value.substr(1));
        for (std::size_t url = value.find("url(#"); url != std::string::npos;
             url = value.find("url(#", url)) {
            url = value.find('#', url) + 1;
            ids.push_back(value.substr(url, value.find(')', url) - url));
        }
    }
    return ids;
}

// Meant for the direct children of the root; a group with an id deeper down is just part of its
// sprite or a definition.
bool IsSprite(const Node& node) {
    return node.tag == "g" && node.attributes.contains("id");
}

class SvgFile {
public:
    SvgFile(const Path& assets, const Path& file, const Palette& palette)
        : m_file(file), m_name(ResourcePath(assets, file)), m_root(ParseXml(file)) {
        for (Node& node : m_root.children) {
            // Must come before the index and the XML are made, as it edits the nodes.
            if (IsSprite(node)) DropLayout(node);
        }
        m_root.ForEach([&](const Node& node) {
            if (node.tag == "style") m_styles += ToXml(node);
            const std::string id = node.Attribute("id");
            if (!id.empty() && !m_nodeOfId.emplace(id, &node).second)
                Fail("the id '" + id + "' is used twice");
        });
        CheckNames(palette);
    }

    std::vector<SvgSprite> Sprites() const {
        std::vector<SvgSprite> sprites;
        for (const Node& node : m_root.children) {
            if (!IsSprite(node)) continue;
            sprites.push_back(Describe(node, m_name + "/" + node.Attribute("id")));
            // The styles go into every sprite, since each is drawn without the rest of its file.
            sprites.back().content = "<defs>" + m_styles + DefinitionsFor(node) + "</defs>" + ToXml(node);
        }
        // A file without sprite groups counts as one sprite, named after the file.
        if (sprites.empty()) sprites.push_back(WholePicture());
        AddLargeCopies(sprites);
        return sprites;
    }

private:
    [[noreturn]] void Fail(const std::string& reason) const { throw BakeError(m_file, reason); }

    void AddLargeCopies(std::vector<SvgSprite>& sprites) const {
        const std::string name = m_root.Attribute("data-large");
        // The count is taken before the loop, which appends to the same vector and would otherwise
        // copy its own copies.
        for (std::size_t i = 0, count = name.empty() ? 0 : sprites.size(); i < count; ++i) {
            // The temporary is made before the vector grows, because growing may move the elements
            // and leave sprites[i] dangling.
            SvgSprite& copy = sprites.emplace_back(SvgSprite(sprites[i]));
            // Each name begins with m_name, so with data-large="sprites/big" the sprite
            // "sprites/small/hat" of the file "sprites/small" is copied as "sprites/big/hat".
            copy.name.replace(0, m_name.size(), name);
            // An alias can name only one sprite in the source tree, so the original keeps it.
            copy.alias.clear();
            copy.scale = kLargeScale;
            copy.apart = true;
        }
    }

    // Removes a leading translate, which only places the sprite on its sheet, so that the group's
    // own origin becomes its pivot at 0, 0. "translate(10,20) scale(2)" keeps " scale(2)", while a
    // lone translate loses the whole attribute. A transform that starts with anything else is left
    // as it is.
    static void DropLayout(Node& sprite) {
        const std::string transform = sprite.Attribute("transform");
        if (!transform.starts_with("translate(")) return;
        sprite.attributes["transform"] = transform.substr(transform.find(')') + 1);
        if (transform.ends_with(')') && sprite.attributes["transform"].empty())
            sprite.attributes.erase("transform");
    }

    // A misspelt class or reference would otherwise be drawn black, or not at all, without a word.
    void CheckNames(const Palette& palette) const {
        // Classes may also come from the file's own style elements, not just from the palette.
        std::set<std::string> ownClasses;
        CollectClasses(m_styles, ownClasses);
        m_root.ForEach([&](const Node& node) {
            std::istringstream classes(node.Attribute("class"));
            for (std::string name; classes >> name;) {
                if (!palette.classes.contains(name) && !ownClasses.contains(name)) {
                    Fail("the palette has no class '" + name + "'");
                }
            }
            for (const std::string& id : ReferencesOf(node)) {
                if (!m_nodeOfId.contains(id)) Fail("nothing has the id '" + id + "'");
            }
        });
    }

    // Follows references from the sprite through a growing worklist. If the sprite uses a, and a
    // uses b, the list becomes sprite, a, b, and the result holds a and b. Entry 0 is the sprite
    // itself, which Sprites() writes after the definitions.
    std::string DefinitionsFor(const Node& sprite) const {
        std::set<const Node*> included;
        std::vector<const Node*> needed{&sprite};
        std::string xml;
        for (std::size_t i = 0; i < needed.size(); ++i) {
            // Everything inside a visited element is marked too, so a reference back into the
            // sprite adds nothing, and a circle of references ends.
            if (included.contains(needed[i])) continue;
            if (i > 0) xml += ToXml(*needed[i]);
            needed[i]->ForEach([&](const Node& node) {
                included.insert(&node);
                // CheckNames has made sure that the id exists. The push may reallocate the list,
                // which is harmless as the walk holds a node and not a list entry.
                for (const std::string& id : ReferencesOf(node)) needed.push_back(m_nodeOfId.at(id));
            });
        }
        return xml;
    }

    SvgSprite WholePicture() const {
        SvgSprite sprite = Describe(m_root, m_name);
        // The children include the style elements and definitions, so nothing has to be gathered
        // for this sprite.
        for (const Node& node : m_root.children) sprite.content += ToXml(node);
        const std::string size = "0 0 " + m_root.Attribute("width") + " " + m_root.Attribute("height");
        // The box comes from data-box, else from viewBox, else from width and height, which must
        // then be plain numbers. The pivot is its middle: a box "0 0 40 20" gives 20, 10.
        if (!sprite.box) sprite.box = Box(m_root.Attribute("viewBox", size));
        sprite.pivotX = sprite.box->x + sprite.box->width / 2;
        sprite.pivotY = sprite.box->y + sprite.box->height / 2;
        return sprite;
    }

    SvgSprite Describe(const Node& node, const std::string& name) const {
        // A sprite's own attribute wins over the one on the root, which serves as the default for
        // the file. The alias has no such default, since it would be the same for all the sprites.
        const auto setting = [&](const char* key) { return node.Attribute(key, m_root.Attribute(key)); };
        SvgSprite sprite{m_file, name, node.Attribute("data-alias")};
        if ((name + sprite.alias).find_first_of(" \t\n") != std::string::npos)
            Fail("'" + name + "' holds a space");

        Node root{"svg", "", m_root.attributes};
        // The size belongs to the whole sheet and would be wrong for a single sprite; the other
        // root attributes stay, as the elements may inherit from them.
        for (const char* key : {"viewBox", "width", "height", "preserveAspectRatio"})
            root.attributes.erase(key);
        root.attributes["xmlns"] = "http://www.w3.org/2000/svg";
        sprite.rootAttributes = AttributeText(root);

        if (name.starts_with("sprites/ui/") || name.starts_with("sprites/classic/"))
            sprite.scale = kInterfaceScale;
        // An explicit data-scale overrides the default that the folder gives.
        if (const std::string text = setting("data-scale"); !text.empty()) sprite.scale = Numbers(text, 1)[0];
        sprite.apart = setting("data-apart") == "true";
        if (sprite.scale <= 0) Fail("the scale of " + name + " must be above 0");
        if (const std::string text = setting("data-box"); !text.empty()) sprite.box = Box(text);
        if (const std::string text = setting("data-slice"); !text.empty()) {
            // A single number stands for all four sides: "8" gives 8, 8, 8, 8. Otherwise exactly
            // four are expected.
            const bool single = text.find_first_of(" ,") == std::string::npos;
            const std::vector<double> border = Numbers(text, single ? 1 : 4);
            for (int side = 0; side < 4; ++side) sprite.slice[side] = border[single ? 0 : side];
        }
        return sprite;
    }

    SvgBox Box(const std::string& text) const {
        const std::vector<double> n = Numbers(text, 4);
        if (n[2] <= 0 || n[3] <= 0) Fail("the box '" + text + "' is empty");
        return {n[0], n[1], n[2], n[3]};
    }

    std::vector<double> Numbers(std::string text, std::size_t count) const {
        std::ranges::replace(text, ',', ' ');
        std::istringstream stream(text);
        std::vector<double> numbers;
        for (double number; stream >> number;) numbers.push_back(number);
        // Reading stops at the end or at the first thing that is not a number. Only the end sets
        // eof, so "24px" is refused even though it yields one number.
        if (numbers.size() != count || !stream.eof()) {
            Fail("expected " + std::to_string(count) + " numbers in '" + text + "'");
        }
        return numbers;
    }

    Path m_file;
    std::string m_name;
    Node m_root;
    std::string m_styles;
    std::map<std::string, const Node*> m_nodeOfId;
};

}  // namespace

Palette::Palette(const Path& assets) : css(ReadFile(assets / "palette.css")) {
    CollectClasses(css, classes);
}

std::vector<SvgSprite> ReadSvgSprites(const Path& assets, const Path& file, const Palette& palette) {
    return SvgFile(assets, file, palette).Sprites();
}

}  // namespace gravelark

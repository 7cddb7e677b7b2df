/*
 * Turns the statements of a rig into tables that refer to each other by index. Settings come first
 * because the number of skins must be final before bones and slots add their row to each skin.
 * Names are resolved to indices once their targets exist, and pictures are matched to sprites at
 * the very end, when the skins and animations have named them all. Beside the rig, the parser
 * keeps lists with the same indices that remember which statement caused what, so that a late
 * error can still point to its line.
 */
#include "platform/skeleton/rig_parser.h"

#include <map>

namespace gravelark {
namespace {

constexpr std::string_view kSpriteRoot = "sprites/";
constexpr char kSkinMark = '#';

// Replaces only the first mark: "eye-#" becomes "eye-red" for the skin "red". Text without a mark
// comes back unchanged.
std::string ForSkin(std::string text, const RigSkin& skin) {
    if (const std::size_t mark = text.find(kSkinMark); mark != std::string::npos)
        text.replace(mark, 1, skin.name);
    return text;
}

// Accepts a folder with or without root and closing slash: "zombie" and "sprites/zombie/" both
// give "sprites/zombie/".
std::string FolderPath(const std::string& folder) {
    return (folder.starts_with(kSpriteRoot) ? "" : std::string(kSpriteRoot)) + folder +
           (folder.ends_with('/') ? "" : "/");
}

// Returns the index of the name and adds it only if it is new. Indices stay valid because names
// are only ever added at the end.
int Intern(std::vector<std::string>& names, const std::string& name) {
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) names.push_back(name);
    return static_cast<int>(index);
}

template <class T>
int Append(std::vector<T>& items, T item) {
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

// Goes over the statements three times, so that their order hardly matters: first the settings of
// the whole rig, then its bones and slots, then the skins and animations that refer to those.
class RigParser {
public:
    // The sources are kept by reference and must outlive the parser. The statements are read here
    // in full, includes and all, before any of them is interpreted.
    RigParser(const std::string& path, const RigSources& sources)
        : m_sources(sources), m_statements(ReadRigStatements(path, sources.read)) {}

    // Can run only once for a parser, since it moves the finished rig out at the end.
    Rig Parse() {
        for (Line line : m_statements) ReadHeader(line);
        // Poses and slots are stored per skin, so a rig that names no skins still needs one to
        // hold them.
        if (m_rig.skins.empty()) m_rig.skins.push_back({"default"});
        m_slotCauses.resize(m_rig.skins.size());

        // The root gets index 0 and no statement, which is how LinkBone knows that it has no
        // parent. As the name is now taken, a file cannot declare a bone "root" itself.
        AddBone("root", nullptr);
        for (Line line : m_statements) {
            if (line.words[0] == "bone" || line.words[0] == "part") ReadBone(line);
        }
        // Parents are looked up only after all bones exist, so a bone may stand above its parent
        // in the file.
        for (int bone = 0; bone < std::ssize(m_rig.bones); ++bone) LinkBone(bone, 0);
        for (Line line : m_statements) {
            if (line.words[0] == "slot" || line.words[0] == "part") ReadSlot(line);
        }

        // This must come after all slots, since a cover may be declared later, and before the skin
        // blocks, since a "show" there replaces the statement in m_slotCauses from which the
        // "under" setting is read.
        for (int skin = 0; skin < std::ssize(m_rig.skins); ++skin) LinkCovers(skin);

        for (Line line : m_statements) ReadBlockLine(line);
        // Animations whose names start with "_" serve only as material for "use", which has copied
        // their timelines by now. Their clips stay in place, so the clip indices of the other
        // animations remain right.
        std::erase_if(m_rig.animations, [](const RigAnimation& a) { return a.name.starts_with('_'); });
        // Must follow the blocks, because they can still add pictures and choose what a skin
        // shows.
        for (int skin = 0; skin < std::ssize(m_rig.skins); ++skin) FindSprites(skin);
        return std::move(m_rig);
    }

private:
    using Line = const RigStatement&;

    // Records that a clip shows a picture in a slot, and the statement that asked for it. The
    // picture may be kNoIndex for a key that shows nothing.
    struct PictureUse {
        int picture;
        int slot;
        const RigStatement* line;
    };

    void ReadHeader(Line line) {
        const std::string& keyword = line.words[0];
        // With several such lines the last one counts.
        if (keyword == "mix") m_rig.mixSeconds = line.Number(line.Word(1));
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            if (keyword == "sprites") m_folders.push_back(FolderPath(line.words[i]));
            if (keyword != "skins") continue;
            for (const std::string& name : line.List(line.words[i])) m_rig.skins.push_back({name});
        }
    }

    // Keeps three things in step: the bone list, the statements behind it and one pose in each
    // skin, all under the same bone index.
    int AddBone(const std::string& name, const RigStatement* line) {
        for (RigSkin& skin : m_rig.skins) skin.bones.emplace_back();
        m_boneLines.push_back(line);
        return Append(m_rig.bones, {name});
    }

    void ReadBone(Line line) {
        if (IndexOfName(m_rig.bones, line.Word(1)) != kNoIndex)
            line.Fail("a second bone '" + line.Word(1) + "'");
        // The words are keyword, name, parent, x and y. A part may have a sixth, its sprite, which
        // ReadSlot uses.
        if (line.words.size() > (line.words[0] == "part" ? 6 : 5)) line.Fail("the line is too long");
        const int bone = AddBone(line.Word(1), &line);
        for (RigSkin& skin : m_rig.skins) {
            // The file measures y downwards and the rig upwards, hence the minus. All skins start
            // from this same pose, and skin blocks change it later.
            skin.bones[bone].position = {line.Number(line.Word(3)), -line.Number(line.Word(4))};
            for (const auto& [name, value] : line.settings) {
                // These two settings concern the slot that a part also makes, and are handled by
                // AddSlot and LinkCovers.
                if (name != "from" && name != "under") SetUpBone(line, skin.bones[bone], name, value);
            }
        }
    }

    // Goes up to the parent before adding the bone itself, so that boneOrder lists parents first.
    // A bone already in boneOrder is done, along with all its ancestors.
    void LinkBone(int bone, std::size_t depth) {
        if (std::ranges::count(m_rig.boneOrder, bone) > 0) return;
        if (const RigStatement* line = m_boneLines[bone]) {
            // A chain without a loop cannot be longer than the number of bones, so a greater depth
            // means that the parents form a circle.
            if (depth > m_rig.bones.size()) line->Fail("the bone hangs from itself");
            m_rig.bones[bone].parent = Bone(*line, line->Word(2));
            LinkBone(m_rig.bones[bone].parent, depth + 1);
        }
        m_rig.boneOrder.push_back(bone);
    }

    // A plain name makes one slot that all skins draw. A marked name makes one slot per skin: with
    // skins "red" and "blue", "eye-#" makes "eye-red" and "eye-blue", each drawn by its own skin
    // only. The order of the statements is the drawing order.
    void ReadSlot(Line line) {
        const std::string& name = line.Word(1);
        if (name.find(kSkinMark) == std::string::npos) {
            const int slot = AddSlot(line, name);
            for (RigSkin& skin : m_rig.skins) skin.drawnSlots.push_back(slot);
        } else {
            for (RigSkin& skin : m_rig.skins) skin.drawnSlots.push_back(AddSlot(line, ForSkin(name, skin)));
        }
    }

    // Adds the slot to the rig and an entry for it to each skin's slots and causes, so one slot
    // index fits them all. Even a skin that does not draw the slot has an entry, which keeps the
    // indices aligned.
    int AddSlot(Line line, const std::string& name) {
        if (IndexOfName(m_rig.slots, name) != kNoIndex) line.Fail("a second slot '" + name + "'");
        const bool isPart = line.words[0] == "part";
        if (!isPart && line.words.size() > 4) line.Fail("the line is too long");
        // A part hangs its slot on the bone of the same name, which the pass over the bones has
        // already made.
        const int slot = Append(m_rig.slots, {name, Bone(line, isPart ? line.Word(1) : line.Word(2))});
        const std::size_t spriteWord = isPart ? 5 : 3;
        // Without a sprite word the slot's name serves as the picture. It is taken from the line
        // with its mark, so that "eye-#" is a single picture that FindSprites resolves differently
        // for each skin.
        const int picture =
            Attach(slot, spriteWord < line.words.size() ? line.words[spriteWord] : line.Word(1));
        for (RigSkin& skin : m_rig.skins) skin.slots.push_back({picture});
        for (auto& causes : m_slotCauses) causes.push_back(&line);

        for (const auto& [setting, value] : line.settings) {
            if (setting == "from") {
                OfferFolder(line, slot, FolderPath(value));
            } else if (!isPart && setting != "under") {
                for (RigSkin& skin : m_rig.skins) SetUpColor(line, skin.slots[slot].color, setting, value);
            }
        }
        return slot;
    }

    // The causes are still in slot order with one entry per slot, so appending gives coverOfSlot
    // the same indices as the slots. A mark in the setting lets each skin's slot lie under that
    // skin's own cover.
    void LinkCovers(int skinIndex) {
        RigSkin& skin = m_rig.skins[skinIndex];
        for (const RigStatement* line : m_slotCauses[skinIndex]) {
            int& cover = skin.coverOfSlot.emplace_back(kNoIndex);
            for (const auto& [setting, value] : line->settings) {
                if (setting == "under") cover = Slot(*line, ForSkin(value, skin));
            }
        }
    }

    void OfferFolder(Line line, int slot, const std::string& folder) {
        const std::vector<std::string> sprites = m_sources.spritesIn(folder);
        if (sprites.empty()) line.Fail("there are no sprites in " + folder);
        for (const std::string& sprite : sprites) {
            // The slot offers the sprite by its short name, but the picture keeps the full one:
            // "sprites/hats/top" is offered as "top". The full name makes FindSprite skip the
            // search through the folders.
            m_rig.slots[slot].attachments.push_back(
                {sprite.substr(folder.size()), Intern(m_pictures, sprite)});
        }
    }

    // The picture that `word` means in that slot, which from now on offers it.
    int Attach(int slot, const std::string& word) {
        if (word == "-") return kNoIndex;
        auto& attachments = m_rig.slots[slot].attachments;
        // Drops a leading "?" by turning the test into a count of 0 or 1 characters. Only
        // m_pictures keeps the "?", where it marks a picture that may lack a sprite.
        const std::string name = word.substr(word.starts_with('?'));
        int index = IndexOfName(attachments, name);
        // A name that the slot already offers, for instance from a folder, keeps its earlier
        // picture, and the word is not added as a new one.
        if (index == kNoIndex) index = Append(attachments, {name, Intern(m_pictures, word)});
        return attachments[index].picture;
    }

    static void SetUpColor(Line line, Color& color, const std::string& name, const std::string& value) {
        if (name == "a") {
            color.a = std::clamp(line.Number(value), 0.f, 1.f);
        } else if (name == "color") {
            // The hex text has no alpha, so the present one is kept, and "a" and "color" may stand
            // in either order.
            color = line.HexColor(value).WithAlpha(color.a);
        } else {
            line.Fail("'" + name + "' cannot be set here");
        }
    }

    // Sets values outright, unlike timelines, which add to them or multiply them. Rotation is
    // negated like y, because turning the y axis over also reverses the sense of a turn.
    static void SetUpBone(Line line, BonePose& bone, const std::string& name, const std::string& value) {
        if (name == "x") {
            bone.position.x = line.Number(value);
        } else if (name == "y") {
            bone.position.y = -line.Number(value);
        } else if (name == "r") {
            bone.rotation = -line.Number(value);
        } else if (name == "s" || name == "sx" || name == "sy") {
            // "s" sets both axes and a later setting wins: "s=2 sx=1" ends with x = 1 and y = 2.
            if (name != "sy") bone.scale.x = line.Number(value);
            if (name != "sx") bone.scale.y = line.Number(value);
        } else {
            SetUpColor(line, bone.color, name, value);
        }
    }

    // Lines after "skin" or "anim" belong to that block until the next top-level keyword closes
    // it. At most one kind of block is open at a time, as both are reset before either is opened.
    void ReadBlockLine(Line line) {
        constexpr std::string_view kAlreadyRead[] = {"skins", "sprites", "mix", "bone", "part", "slot"};
        const std::string& keyword = line.words[0];
        if (keyword == "skin" || keyword == "anim" || std::ranges::count(kAlreadyRead, keyword) > 0) {
            // Keywords handled in earlier passes do nothing more here, but they still end the
            // block above them.
            m_openSkins.clear();
            m_openClip = kNoIndex;
            if (keyword == "skin") OpenSkins(line);
            if (keyword == "anim") OpenAnimation(line);
        } else if (m_openClip != kNoIndex && keyword == "use") {
            UseAnimation(line);
        } else if (m_openClip != kNoIndex) {
            for (const std::string& target : Targets(line)) ReadTimeline(line, target);
        } else if (!m_openSkins.empty()) {
            if (line.words.size() > 1) line.Fail("a skin's line is a name and settings like y=-30");
            for (const int skin : m_openSkins) {
                for (const std::string& target : line.List(keyword)) ChangeSkin(line, skin, target);
            }
        } else {
            line.Fail("unknown statement '" + keyword + "'");
        }
    }

    std::vector<std::string> Targets(Line line) const {
        std::vector<std::string> targets;
        for (const std::string& name : line.List(line.words[0])) {
            // A marked name yields the target of each skin, so one line can animate them all. A
            // name without a mark would come out the same for each skin, and Intern keeps it just
            // once.
            for (const RigSkin& skin : m_rig.skins) Intern(targets, ForSkin(name, skin));
        }
        return targets;
    }

    void OpenSkins(Line line) {
        for (const std::string& name : line.List(line.Word(1))) {
            m_openSkins.push_back(Find(line, m_rig.skins, "skin", name));
        }
    }

    void ChangeSkin(Line line, int skinIndex, const std::string& pattern) {
        RigSkin& skin = m_rig.skins[skinIndex];
        const std::string target = ForSkin(pattern, skin);
        const int bone = IndexOfName(m_rig.bones, target);
        for (const auto& [name, value] : line.settings) {
            if (name == "show") {
                // Only a slot can show something, so this looks for a slot even if a bone has the
                // same name.
                const int slot = Slot(line, target);
                skin.slots[slot].picture = Attach(slot, value);
                // A missing sprite is now reported at the line that chose the picture, not at the
                // one that declared the slot.
                m_slotCauses[skinIndex][slot] = &line;
            } else if (bone != kNoIndex) {
                SetUpBone(line, skin.bones[bone], name, value);
            } else {
                SetUpColor(line, skin.slots[Find(line, m_rig.slots, "bone or slot", target)].color, name,
                           value);
            }
        }
    }

    void OpenAnimation(Line line) {
        const float duration = line.Number(line.Word(2));
        if (duration <= 0) line.Fail("an animation must last longer than 0 seconds");
        // All names on the line share this one clip. m_clipPictures grows with it, so that both
        // have the same indices.
        m_openClip = Append(m_rig.clips, {});
        m_clipPictures.emplace_back();
        for (const std::string& name : line.List(line.Word(1))) {
            // Stored as written, mark included, so that "use walk-#" finds the clip although the
            // rig only has names such as "walk-red".
            m_clipOfName[name] = m_openClip;
            if (name.find(kSkinMark) == std::string::npos) {
                Define({name, duration, m_openClip});
                continue;
            }
            for (int skin = 0; skin < std::ssize(m_rig.skins); ++skin) {
                // The animation carries its skin, so playing "walk-red" also puts on "red".
                Define({ForSkin(name, m_rig.skins[skin]), duration, m_openClip, skin});
            }
        }
    }

    // A later animation takes the place of an earlier one with the same name and keeps its index.
    // If "walk-#" is followed by a plain "walk-red", the new one inherits the skin "red".
    void Define(RigAnimation animation) {
        const int earlier = IndexOfName(m_rig.animations, animation.name);
        if (earlier == kNoIndex) return m_rig.animations.push_back(std::move(animation));
        if (animation.skin == kNoIndex) animation.skin = m_rig.animations[earlier].skin;
        m_rig.animations[earlier] = std::move(animation);
    }

    void UseAnimation(Line line) {
        const auto named = m_clipOfName.find(line.Word(1));
        const int clip = named != m_clipOfName.end()
                             ? named->second
                             : m_rig.animations[Find(line, m_rig.animations, "animation", line.Word(1))].clip;
        // Without this check the loop below would go over the same list that AddTimeline changes.
        if (clip == m_openClip) line.Fail("an animation cannot use itself");
        // Timelines are copied as they stand, so lines further down can replace some of them
        // without touching the animation they came from.
        for (const RigTimeline& timeline : m_rig.clips[clip]) AddTimeline(timeline);
        for (const PictureUse& use : m_clipPictures[clip]) m_clipPictures[m_openClip].push_back(use);
    }

    // A clip holds at most one timeline for a channel of a target, and the latest wins. Posing
    // adds or multiplies bone values, so two timelines for x would otherwise both move the bone.
    void AddTimeline(RigTimeline timeline) {
        std::erase_if(m_rig.clips[m_openClip], [&](const RigTimeline& t) {
            return t.channel == timeline.channel && t.onSlot == timeline.onSlot &&
                   t.target == timeline.target;
        });
        m_rig.clips[m_openClip].push_back(std::move(timeline));
    }

    void ReadTimeline(Line line, const std::string& target) {
        const std::string& channel = line.Word(1);
        if (channel == "show") return ReadPictureTimeline(line, Slot(line, target));

        // Only opacity and colour can go to a slot, and only if no bone has that name. Any other
        // channel needs a bone.
        const bool onSlot =
            (channel == "a" || channel == "color") && IndexOfName(m_rig.bones, target) == kNoIndex;
        const int index = onSlot ? Find(line, m_rig.slots, "bone or slot", target) : Bone(line, target);
        const auto add = [&](RigChannel to, auto valueOf) {
            AddTimeline({to, onSlot, index, line.Curve(valueOf, false)});
        };
        if (channel == "color") {
            // A colour is split into three timelines with the same keys and eases, one for each
            // component, by reading the line three times.
            add(RigChannel::Red, [&](std::string_view text) { return line.HexColor(text).r; });
            add(RigChannel::Green, [&](std::string_view text) { return line.HexColor(text).g; });
            add(RigChannel::Blue, [&](std::string_view text) { return line.HexColor(text).b; });
            return;
        }
        struct Plain {
            std::string_view name;
            RigChannel channel;
            float sign = 1;
        };
        // The signs of y and r make the same turn to y up that SetUpBone makes for the setup pose.
        constexpr Plain kPlain[] = {
            {"x", RigChannel::X},           {"y", RigChannel::Y, -1},   {"r", RigChannel::Rotation, -1},
            {"s", RigChannel::Scale},       {"sx", RigChannel::ScaleX}, {"sy", RigChannel::ScaleY},
            {"squash", RigChannel::Squash}, {"a", RigChannel::Alpha}};
        const Plain* plain = std::ranges::find(kPlain, channel, &Plain::name);
        if (plain == std::end(kPlain)) line.Fail("there is no channel '" + channel + "'");
        add(plain->channel, [&](std::string_view text) { return line.Number(text) * plain->sign; });
    }

    void ReadPictureTimeline(Line line, int slot) {
        auto& uses = m_clipPictures[m_openClip];
        // The new timeline will replace the old one of this slot, so the old pictures no longer
        // need a sprite.
        std::erase_if(uses, [&](const PictureUse& use) { return use.slot == slot; });
        const auto pictureOf = [&](std::string_view word) {
            uses.push_back({Attach(slot, std::string(word)), slot, &line});
            // Curves hold floats, so the index travels as one, with -1 for nothing, and Sample
            // turns it back. The curve is stepped, which prevents indices between two keys.
            return static_cast<float>(uses.back().picture);
        };
        AddTimeline({RigChannel::Picture, true, slot, line.Curve(pictureOf, true)});
    }

    // Gives the skin one entry for each picture, then checks the pictures it can really come to
    // show. The check follows the lookup because it reads the entries just made.
    void FindSprites(int skinIndex) {
        RigSkin& skin = m_rig.skins[skinIndex];
        for (const std::string& picture : m_pictures) {
            skin.spriteOfPicture.push_back(
                FindSprite(ForSkin(picture.substr(picture.starts_with('?')), skin), skin));
        }
        const auto require = [&](int picture, Line line) {
            if (picture == kNoIndex || skin.spriteOfPicture[picture] != kNoIndex) return;
            // A picture marked "?" may be missing for a skin; its entry stays kNoIndex and Pose
            // leaves it out.
            if (m_pictures[picture].starts_with('?')) return;
            line.Fail("there is no sprite '" + m_pictures[picture] + "' for skin " + skin.name);
        };
        // Slots that belong to other skins are not in this list, so their sprites need not exist
        // for this one.
        for (const int slot : skin.drawnSlots)
            require(skin.slots[slot].picture, *m_slotCauses[skinIndex][slot]);
        for (const RigAnimation& animation : m_rig.animations) {
            // An animation tied to another skin never runs with this one, so its pictures are not
            // required here.
            if (animation.skin != kNoIndex && animation.skin != skinIndex) continue;
            for (const PictureUse& use : m_clipPictures[animation.clip]) require(use.picture, *use.line);
        }
    }

    // A full name is tested as it is. Any other is tried in the folders in the order they were
    // declared, and the first hit wins: with the folder "sprites/zombie-#/", "eye" for the skin
    // "red" means "sprites/zombie-red/eye".
    int FindSprite(const std::string& name, const RigSkin& skin) {
        if (name.starts_with(kSpriteRoot))
            return m_sources.hasSprite(name) ? Intern(m_rig.sprites, name) : kNoIndex;
        for (const std::string& folder : m_folders) {
            const std::string sprite = ForSkin(folder, skin) + name;
            if (m_sources.hasSprite(sprite)) return Intern(m_rig.sprites, sprite);
        }
        return kNoIndex;
    }

    template <class Named>
    static int Find(Line line, const std::vector<Named>& items, const std::string& kind,
                    const std::string& name) {
        const int index = IndexOfName(items, name);
        if (index == kNoIndex) line.Fail("there is no " + kind + " '" + name + "'");
        return index;
    }
    int Bone(Line line, const std::string& name) const { return Find(line, m_rig.bones, "bone", name); }
    int Slot(Line line, const std::string& name) const { return Find(line, m_rig.slots, "slot", name); }

    const RigSources& m_sources;
    // Bone causes, slot causes and picture uses point into this list, so it must not change after
    // it is read.
    const std::vector<RigStatement> m_statements;
    Rig m_rig;
    std::vector<std::string> m_folders;
    std::vector<std::string> m_pictures;  // as written, "?" included
    std::map<std::string, int> m_clipOfName;
    std::vector<int> m_openSkins;
    int m_openClip = kNoIndex;

    // Where things were said, for the faults that only show at the end.
    std::vector<const RigStatement*> m_boneLines;
    std::vector<std::vector<const RigStatement*>> m_slotCauses;  // by skin and slot
    std::vector<std::vector<PictureUse>> m_clipPictures;
};

}  // namespace

Rig ParseRig(const std::string& path, const RigSources& sources) {
    return RigParser(path, sources).Parse();
}

}  // namespace gravelark

// The pool of world objects, kept across scenes. It knows the templates of "preloads/" by name, makes copies
// ahead of need, one at a time, and hands out idle ones. An object is idle while it is inactive, and comes
// out of the pool as it was first made (see `ObjectSnapshot` and `BaseObject::OnReuse`).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/type_name.h"
#include "run/world/base_object.h"

namespace gravelark {

class LevelConfig;
struct PreloaderInfo;

class WorldObjectPreloader : public Component {
public:
    static constexpr std::string_view kTemplateFolder = "preloads/";
    // The skin that no unit is given.
    static constexpr int kUnusedZombieSkin = 6;

    WorldObjectPreloader();
    ~WorldObjectPreloader() override;

    static WorldObjectPreloader& Instance();

    // These raise the number of copies to be made; nothing lowers it.
    static void PreloadObject(std::string_view objectName, int poolSize);
    static void PreloadHuman(int poolSize);
    static void PreloadZombie(int poolSize);
    static void Fetch();
    static void PreloadLevel(const LevelConfig& workingLevelConfig, int zomCount);
    static bool AllObjectsLoaded();

    // An active object, made on the spot if none is idle. Null when there is no such template.
    static BaseObject* SpawnWorldObject(std::string_view objectName);
    // The same from "<objectName>_1", "<objectName>_2" and so on, whichever has most to spare.
    static BaseObject* SpawnWorldObjectWithAnySkin(std::string_view objectName);
    // Takes every object back.
    static void ClearAll();

    static void QueryAllActivated(std::vector<Handle<BaseObject>>& list);
    template <class T>
    static void QueryActivated(std::vector<Handle<T>>& list) {
        list.clear();
        for (const Handle<BaseObject>& entry : Entries(TypeName<T>())) {
            if (IsInUse(entry)) list.emplace_back(static_cast<T*>(entry.Get()));
        }
    }
    // Every copy of a template, idle or not.
    static const std::vector<Handle<BaseObject>>& Entries(std::string_view objectName);

protected:
    void LateUpdate() override;

private:
    static bool IsInUse(const Handle<BaseObject>& entry);

    void Init();
    PreloaderInfo* Find(std::string_view objectName);
    BaseObject* GetNextObject(std::string_view objectName);
    BaseObject* GetNextObjectWithAnySkin(std::string_view objectName);
    BaseObject* ForceLoadNextObject(PreloaderInfo& info);
    BaseObject* MakeCopy(PreloaderInfo& info);
    Routine ILoadNextObject(PreloaderInfo& info);

    std::vector<PreloaderInfo> m_objectsToPreload;
    bool m_bBusing = false;
};

}  // namespace gravelark

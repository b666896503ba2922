#pragma once
// The game's front to the engine's pools: one pool per category (named after
// the category's member name), the start-up preload of the pool table's
// "Effect" rows, and spawns that load a template the first time it is asked
// for.
//
// Templates are the resources at "<folder><name>" (the folder per category
// below; for screens the pool table's Path of the template); a template that
// the resources do not hold is the view template registered under its name.
// A template that neither holds is an error in the engine log that names it,
// and the spawn gives null: callers test the result.
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tb_Pool.h"
#include "engine/EnumText.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/DateTime.h"
#include "framework/QX_Singleton_SceneBehaviour.h"
#include "framework/screens/ILoadingStepper.h"

namespace engine {
class GameObject;
class Pool;
class Transform;
} // namespace engine

namespace Skerry {

class QX_PoolManager : public QX_Singleton_SceneBehaviour<QX_PoolManager> {
public:
    enum class ePoolMgrCategory {
        Fish = 0,
        Ui = 1,
        Object = 2,
        PlayerParts = 3,
        PartnerParts = 4,
        PlayerAccessories = 5,
        PartnerAccessories = 6,
        Effect = 7,
        Map = 8,
        Sky = 9,
        Weapon = 10,
        Story = 11,
        MAX = 12,
    };

    bool bLoaded = false; // the preload has finished
    sys::DateTime mStartTime;
    sys::TimeSpan mDelay;
    engine::Ref<ILoadingStepper> _loadingStepper;
    float startLoadingBarValue = 0;
    float endLoadingBarValue = 0;
    bool isAllLoad = false; // the preload routine has reached its end
    std::vector<std::shared_ptr<tb_Pool>> PoolList; // every pool-table row, in table order

    QX_PoolManager();

    // Stores the display and the progress range; starts the preload unless it
    // has finished or is under way.
    void Init(engine::Ref<ILoadingStepper> loadingStepper, float startValue, float endValue);
    engine::Routine Init2();
    // Preloads the "Effect" rows, moving the display from the start value to
    // the end value one row at a time.
    engine::Routine InitSpawnPool();

    // A copy from the category's pool: with `reset` at the origin with no
    // rotation, else where the template puts it. No loading: null (and an
    // error line) when the pool lacks the template.
    engine::Transform* Spawn(ePoolMgrCategory category, const std::string& name, bool reset);
    // Spawn, loading the template into the pool first when it lacks it. For
    // Fish the template is the Code of the fish row `index`.
    engine::Transform* CustomSpawn(ePoolMgrCategory category, const std::string& name, int index, bool reset);
    engine::Transform* SpawnFish(int index, bool reset) { return CustomSpawn(ePoolMgrCategory::Fish, "", index, reset); }
    engine::Transform* SpawnMap(const std::string& name, bool reset) {
        return CustomSpawn(ePoolMgrCategory::Map, name, 0, reset);
    }
    engine::Transform* SpawnUi(ePoolMgrCategory category, const std::string& name, bool reset) {
        return CustomSpawn(category, name, 0, reset);
    }
    engine::Transform* SpawnObject(ePoolMgrCategory category, const std::string& name, bool reset) {
        return CustomSpawn(category, name, 0, reset);
    }
    engine::Transform* SpawnParts(ePoolMgrCategory category, const std::string& name, bool reset) {
        return CustomSpawn(category, name, 0, reset);
    }
    engine::Transform* SpawnAccessories(ePoolMgrCategory category, const std::string& name, bool reset) {
        return CustomSpawn(category, name, 0, reset);
    }
    engine::Transform* SpawnWeapon(ePoolMgrCategory category, const std::string& name, bool reset) {
        return CustomSpawn(category, name, 0, reset);
    }
    engine::Transform* SpawnSky(ePoolMgrCategory category, const std::string& name, bool reset) {
        return CustomSpawn(category, name, 0, reset);
    }
    engine::Transform* SpawnStory(ePoolMgrCategory category, const std::string& name, bool reset) {
        return CustomSpawn(category, name, 0, reset);
    }
    // Effects are preloaded: no loading on demand.
    engine::Transform* SpawnEffect(ePoolMgrCategory category, const std::string& name, bool reset) {
        return Spawn(category, name, reset);
    }
    // An effect under `parent` at a local position and rotation, playing, and
    // back in its pool after `duration` seconds.
    engine::Transform* SpawnEffect(const std::string& name, float duration, float posX, float posY, float posZ,
                                   float rotX, float rotY, float rotZ, float rotW, engine::Transform* parent);

    // Returns a copy that the category's pool spawned, after `seconds` when
    // above 0, else at once; anything else is ignored.
    void DeSpawn(ePoolMgrCategory category, engine::Transform* copy, float seconds);

    void LoadingTimeCheckBegin();
    void LoadingTimeCheckEnd(const std::string& label);

    // The folder of a category's templates loaded on demand ("" for none; for
    // Ui the Path of the first pool row of that template name, "" without one)
    // and the copy limit they get.
    std::string FolderOf(ePoolMgrCategory category, const std::string& name) const;
    static int LimitAmountOf(ePoolMgrCategory category);

    // The category's pool, made (its group under this manager) when missing.
    engine::Pool& GetOrCreatePool(ePoolMgrCategory category);
    engine::Pool& GetOrCreatePool(const std::string& name);

    // The template at a resource path: the resource, else the view template
    // named after the path's last segment; null when neither exists.
    static std::shared_ptr<const engine::ObjectTemplate> LoadTemplate(const std::string& path);

private:
    engine::RoutineHandle preload_;
};

} // namespace Skerry

RC_ENUM_TEXT(Skerry::QX_PoolManager::ePoolMgrCategory,
             {Skerry::QX_PoolManager::ePoolMgrCategory::Fish, "Fish"},
             {Skerry::QX_PoolManager::ePoolMgrCategory::Ui, "Ui"},
             {Skerry::QX_PoolManager::ePoolMgrCategory::Object, "Object"},
             {Skerry::QX_PoolManager::ePoolMgrCategory::PlayerParts, "PlayerParts"},
             {Skerry::QX_PoolManager::ePoolMgrCategory::PartnerParts, "PartnerParts"},
             {Skerry::QX_PoolManager::ePoolMgrCategory::PlayerAccessories, "PlayerAccessories"},
             {Skerry::QX_PoolManager::ePoolMgrCategory::PartnerAccessories, "PartnerAccessories"},
             {Skerry::QX_PoolManager::ePoolMgrCategory::Effect, "Effect"},
             {Skerry::QX_PoolManager::ePoolMgrCategory::Map, "Map"},
             {Skerry::QX_PoolManager::ePoolMgrCategory::Sky, "Sky"},
             {Skerry::QX_PoolManager::ePoolMgrCategory::Weapon, "Weapon"},
             {Skerry::QX_PoolManager::ePoolMgrCategory::Story, "Story"},
             {Skerry::QX_PoolManager::ePoolMgrCategory::MAX, "MAX"});

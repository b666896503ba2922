/*
 * Fills the engine's named pools with templates and hands out and takes back their copies. Init
 * starts Init2, which runs InitSpawnPool to preload the table's Effect rows and waits for its
 * isAllLoad flag. CustomSpawn loads a missing template on demand and may run between two preload
 * steps; both test HasTemplate before adding, so neither adds what the other has loaded. Spawn and
 * SpawnEffect load nothing and need the template in its pool already.
 */
#include "framework/screens/QX_PoolManager.h"

#include <algorithm>
#include <stdexcept>

#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/PoolRegistry.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/ui/ViewTemplates.h"
#include "framework/PlaykitExtension.h"

namespace Skerry {

namespace {

using Category = QX_PoolManager::ePoolMgrCategory;

// The table stores its switches as integers, and any value but 0 turns one on.
engine::PoolTemplateSettings SettingsOf(const tb_Pool& row) {
    engine::PoolTemplateSettings settings;
    settings.preloadAmount = row.PreloadAmount;
    settings.limitInstances = row.LimitInstances != 0;
    settings.limitAmount = row.LimitAmount;
    settings.limitFIFO = row.LimitFIFO != 0;
    return settings;
}

} // namespace

QX_PoolManager::QX_PoolManager() {
    RegisterRoutine("Init2", &QX_PoolManager::Init2);
    RegisterRoutine("InitSpawnPool", &QX_PoolManager::InitSpawnPool);
}

// The stepper and the bar range are replaced even while a preload runs, and that preload uses them
// from its next row on. Once bLoaded is set, a call starts no preload and reports no progress.
void QX_PoolManager::Init(engine::Ref<ILoadingStepper> loadingStepper, float startValue, float endValue) {
    _loadingStepper = std::move(loadingStepper);
    startLoadingBarValue = startValue;
    endLoadingBarValue = endValue;
    // A second Init while the preload runs would add its templates twice.
    if (!bLoaded && !preload_.IsRunning()) preload_ = StartCoroutine(Init2());
}

engine::Routine QX_PoolManager::Init2() {
    StartCoroutine(InitSpawnPool());
    while (!isAllLoad) co_await engine::WaitForSeconds(0.001f);
    // Set after the wait, so bLoaded means that the preload has gone through its rows, including
    // those whose template was not found.
    bLoaded = true;
}

engine::Routine QX_PoolManager::InitSpawnPool() {
    LoadingTimeCheckBegin();
    // The whole table is kept, not just the Effect rows, because FolderOf searches PoolList for
    // the folders of Ui screens.
    PoolList.assign(tb_Pool::Objects().begin(), tb_Pool::Objects().end());
    std::vector<std::shared_ptr<tb_Pool>> rows;
    for (const auto& row : PoolList)
        if (row->Category == "Effect") rows.push_back(row);
    // With no Effect rows the total is 0, but the loop that divides by it is then not entered.
    const float total = static_cast<float>(rows.size());
    float count = 0;
    isAllLoad = false;
    for (const auto& row : rows) {
        engine::Pool& pool = GetOrCreatePool(row->Category);
        const std::string path = row->Path + row->BlueprintName;
        if (pool.HasTemplate(row->BlueprintName)) {
            // Loaded on demand already (a spawn before the preload reached it).
        } else if (auto source = LoadTemplate(path)) {
            pool.AddTemplate(row->BlueprintName, std::move(source), SettingsOf(*row));
        } else {
            engine::Log::Error("QX_PoolManager: the pool row " + std::to_string(row->Index) + " names the template " +
                               path + ", which the resources lack");
        }
        // Rows that failed or were loaded before count too, so the bar still reaches its end
        // value. With a range of 0.2 to 0.6 and four rows, the first row gives 0.2 + 0.4 * 1 / 4 =
        // 0.3 and the last gives 0.6.
        count += 1;
        // The reference is read again for each row because the stepper may be destroyed during a
        // wait.
        if (ILoadingStepper* stepper = _loadingStepper.get())
            stepper->SetLoadingStep(startLoadingBarValue + (endLoadingBarValue - startLoadingBarValue) * count / total);
        co_await engine::WaitForSeconds(0.0001f);
    }
    // Nothing is cached by the resources, so there are no unreferenced assets to release.
    LoadingTimeCheckEnd("SpawnPool List : ");
    // This comes last because it releases the loop in Init2, which then marks the manager as
    // loaded.
    isAllLoad = true;
}

engine::Pool& QX_PoolManager::GetOrCreatePool(ePoolMgrCategory category) {
    return GetOrCreatePool(engine::EnumName(category));
}

engine::Pool& QX_PoolManager::GetOrCreatePool(const std::string& name) {
    // A pool that is found stays under whatever parent it has; just a newly made one goes under
    // this manager.
    if (engine::Pool* found = engine::PoolRegistry::Find(name)) return *found;
    engine::Pool& pool = engine::PoolRegistry::GetOrCreate(name);
    pool.group()->SetParent(&transform(), false);
    return pool;
}

// With reset the copy is placed at the origin without rotation; otherwise the pool's own Spawn
// decides its placement. A missing template is logged as an error, while a pool that yields no
// copy gives a warning, and both return null.
engine::Transform* QX_PoolManager::Spawn(ePoolMgrCategory category, const std::string& name, bool reset) {
    engine::Pool* pool = engine::PoolRegistry::Find(engine::EnumName(category));
    if (!pool || !pool->HasTemplate(name)) {
        engine::Log::Error("QX_PoolManager: the pool " + engine::EnumName(category) + " has no template " + name);
        return nullptr;
    }
    engine::Transform* copy = reset ? pool->Spawn(name, engine::Vector3::zero(), engine::Quaternion::identity())
                                    : pool->Spawn(name);
    if (!copy)
        engine::Log::Warning("QX_PoolManager: every copy of " + name + " in the pool " + engine::EnumName(category) +
                             " is in use (its limit is reached)");
    return copy;
}

// Spawns a copy and loads its template first if the pool lacks it. For fish, the index picks the
// table row and its Code replaces the given name; for other categories the index is not read.
engine::Transform* QX_PoolManager::CustomSpawn(ePoolMgrCategory category, const std::string& name, int index,
                                               bool reset) {
    std::string templateName = name;
    if (category == ePoolMgrCategory::Fish) {
        const auto fish = TableData::Instance().GetFish(index);
        if (!fish) {
            engine::Log::Error("QX_PoolManager: there is no fish " + std::to_string(index) + " to spawn");
            return nullptr;
        }
        templateName = fish->Code;
    }
    engine::Pool& pool = GetOrCreatePool(category);
    if (!pool.HasTemplate(templateName)) {
        const std::string folder = FolderOf(category, templateName);
        // A Ui folder comes from the pool table, so an empty one ends the call here. Other
        // categories go on, and one without a folder is looked up by its bare name.
        if (category == ePoolMgrCategory::Ui && folder.empty()) {
            engine::Log::Error("QX_PoolManager: the pool table has no row for the screen " + templateName);
            return nullptr;
        }
        const std::string path = folder + templateName;
        auto source = LoadTemplate(path);
        if (!source) {
            engine::Log::Error("QX_PoolManager: the template " + path + " is not in the resources");
            return nullptr;
        }
        // Nothing is made ahead on this path, and the instance limit is switched off although an
        // amount is passed along.
        engine::PoolTemplateSettings settings;
        settings.preloadAmount = 0;
        settings.limitInstances = false;
        settings.limitAmount = LimitAmountOf(category);
        settings.limitFIFO = true;
        pool.AddTemplate(templateName, std::move(source), settings);
    }
    return Spawn(category, templateName, reset);
}

// Plays an effect for the given duration and then returns it to the pool. The position and the
// rotation, a quaternion, are local to the parent.
engine::Transform* QX_PoolManager::SpawnEffect(const std::string& name, float duration, float posX, float posY,
                                               float posZ, float rotX, float rotY, float rotZ, float rotW,
                                               engine::Transform* parent) {
    // This may be null, but Spawn looks up the same pool and returns null in that case, so the
    // Despawn below is not reached without a pool.
    engine::Pool* pool = engine::PoolRegistry::Find(engine::EnumName(ePoolMgrCategory::Effect));
    engine::Transform* copy = Spawn(ePoolMgrCategory::Effect, name, false);
    if (!copy) return nullptr;
    // Parenting resets the local values, so the position and rotation have to be set after it.
    PlaykitExtension::SetParentLocalReset(*copy, parent);
    copy->SetLocalPosition({posX, posY, posZ});
    copy->SetLocalRotation({rotX, rotY, rotZ, rotW});
    copy->gameObject().SetActive(true);
    if (auto* particles = copy->gameObject().GetComponent<engine::ParticleSystem>()) particles->Play();
    pool->Despawn(&copy->gameObject(), duration);
    return copy;
}

// A copy that this category's pool does not have out is ignored, which covers a second return and
// a wrong category. A delay of zero or less returns it at once. The parent is not changed here,
// unlike in PoolManager::Despawn.
void QX_PoolManager::DeSpawn(ePoolMgrCategory category, engine::Transform* copy, float seconds) {
    if (!copy) return;
    engine::Pool* pool = engine::PoolRegistry::Find(engine::EnumName(category));
    if (!pool || !pool->IsSpawned(&copy->gameObject())) return;
    if (seconds > 0) pool->Despawn(&copy->gameObject(), seconds);
    else pool->Despawn(&copy->gameObject());
}

void QX_PoolManager::LoadingTimeCheckBegin() { mStartTime = sys::DateTime::Now(); }

void QX_PoolManager::LoadingTimeCheckEnd(const std::string& label) {
    (void)label; // the measurement is kept, not reported
    mDelay = sys::DateTime::Now() - mStartTime;
}

// The fixed folders end in a backslash because the callers append the template name directly.
std::string QX_PoolManager::FolderOf(ePoolMgrCategory category, const std::string& name) const {
    switch (category) {
    case Category::Fish: return "Blueprints\\0_Pool\\Fish\\";
    case Category::Ui: {
        // Rows of every category, in table order (the preload has them; before it, the table).
        const auto& rows = PoolList.empty() ? tb_Pool::Objects() : PoolList;
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row->BlueprintName == name; });
        // The first row of that name wins, and an empty string tells CustomSpawn that there is
        // none.
        return found == rows.end() ? std::string() : (*found)->Path;
    }
    case Category::Object: return "Blueprints\\0_Pool\\Object\\";
    case Category::PlayerParts: return "Blueprints\\0_Pool\\Player\\Parts\\";
    case Category::PartnerParts: return "Blueprints\\0_Pool\\Partner\\Parts\\";
    case Category::PlayerAccessories: return "Blueprints\\0_Pool\\Player\\Accessories\\";
    case Category::PartnerAccessories: return "Blueprints\\0_Pool\\Partner\\Accessories\\";
    case Category::Effect: return "Blueprints\\0_Pool\\Effect\\";
    case Category::Map: return "Blueprints\\0_Pool\\Map\\";
    case Category::Sky: return "Blueprints\\0_Pool\\Sky\\";
    case Category::Weapon: return "Blueprints\\0_Pool\\Partner\\Weapon\\";
    case Category::Story: return "Blueprints\\0_Pool\\Story\\";
    default: return "";
    }
}

int QX_PoolManager::LimitAmountOf(ePoolMgrCategory category) {
    switch (category) {
    case Category::Fish: return 100;
    case Category::Effect: return 10;
    default: return 5;
    }
}

// Looks in the resources first and then among the view templates, where just the last part of the
// path counts. "Blueprints\0_Pool\Map\Lake" is tried as "Blueprints/0_Pool/Map/Lake" and then as
// "Lake". Callers have to handle null, the result when neither place has it.
std::shared_ptr<const engine::ObjectTemplate> QX_PoolManager::LoadTemplate(const std::string& path) {
    // The folders are written with backslashes; resource paths use "/".
    std::string resourcePath = path;
    std::replace(resourcePath.begin(), resourcePath.end(), '\\', '/');
    if (auto found = engine::Resources::Load<engine::ObjectTemplate>(resourcePath)) return found;
    const auto slash = resourcePath.rfind('/');
    return engine::ViewTemplates::Find(slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1));
}

} // namespace Skerry

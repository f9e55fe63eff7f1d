/*
 * Walks a progress through numbered steps that change its parts in place, each recording its own
 * number so that a later run resumes after it. Order matters: step 5 reads the theory, experience
 * and boxes before it clears them, and it ends the whole run when the box text cannot be read.
 * Steps 5 and 6 share the exchange rates into gems, but held amounts are rounded up while drawn
 * and daily amounts lose their fraction.
 */
#include "game/progress/ProgressMigration.h"

#include <map>

#include "EmbeddedFiles.h"
#include "base/Numbers.h"
#include "core/ErrorScreen.h"
#include "core/Metadata.h"
#include "core/utils/MathUtil.h"
#include "game/boxes/OldBoxDefinition.h"
#include "game/daily/DailyResource.h"
#include "game/progress/Progress.h"

namespace game {

namespace {

constexpr double THEORY_TO_GEMS = 0.2;
constexpr double EXPS_TO_GEMS = 0.5;
constexpr int OLD_BOX_DRAWS = 3;
constexpr int MIGRATION_ITEM = 5;
constexpr int POWER_UPS_AFTER = 3;
constexpr int NEWS_LEVEL = 15;
constexpr int CHANGE_LEVEL = 10;

// Gems come first, then the quantity they stand for: 2 gems for 7 theory is written as "2:7".
std::string pair(int p_gems, int p_count) { return std::to_string(p_gems) + ":" + std::to_string(p_count); }

}  // namespace

void ProgressMigration::migrate(Progress& p_progress) {
    // Starts one past the stored version: a progress at 3 runs steps 4, 5 and 6, and one already
    // at 6 runs none.
    for (int step = p_progress.version() + 1; step <= PROGRESS_VERSION; ++step) {
        switch (step) {
            case 1: step1(p_progress); break;
            case 2: step2(p_progress); break;
            case 3: step3(p_progress); break;
            case 4: step4(p_progress); break;
            case 5:
                // Stopping here leaves the version unset, so step 6 does not run ahead of step 5
                // and the next migrate tries step 5 again.
                if (!step5(p_progress)) return;
                break;
            case 6: step6(p_progress); break;
            default: break;
        }
    }
}

// Each boost level above 1 counts as one training, and the boost falls back to level 1. Boosts at
// levels 3 and 2 give gained = 2 + 1 = 3: the doctor gets 3 essences, level 4 and 9 damage over
// the base.
void ProgressMigration::step1(Progress& p_progress) {
    ProgressBoosts& boosts = p_progress.boosts();
    for (int id = 1; id <= ProgressDoctors::DOCTOR_COUNT; ++id) {
        ProgressDoctor* doctor = p_progress.doctors().getDoctor(id);
        if (doctor == nullptr) continue;
        int gained = 0;
        for (const auto& slot : doctor->boosts()) {
            if (!slot || !slot->boostDefinition) continue;
            ProgressBoost* boost = boosts.getBoost(slot->boostDefinition->id_def());
            if (boost == nullptr || boost->level() <= 1) continue;
            gained += boost->level() - 1;
            boost->setLevel(1);
        }
        if (gained > 0) doctor->setEssences(gained);
        // Damage still at its starting value is kept as the base. Any other damage is replaced by
        // the definition's, or by the starting damage where there is no definition.
        const int base = doctor->damage() == doctor->start_damage()
                             ? doctor->start_damage()
                             : (doctor->definition() ? doctor->definition()->damage : doctor->start_damage());
        doctor->setDamage(base + ProgressDoctors::TRAINING_DAMAGE * gained);
        doctor->setLevel(gained + 1);
    }
    p_progress.doctors().save();
    boosts.save();
    p_progress.setVersion(1);
}

void ProgressMigration::step2(Progress& p_progress) {
    p_progress.resources().setEnergy_capacity(ProgressResources::MAX_ENERGY_CAPACITY);
    p_progress.resources().saveResources();
    p_progress.setVersion(2);
}

void ProgressMigration::step3(Progress& p_progress) {
    // The set mode replaces the held count and neither reports nor saves, so one save after the
    // loop covers all three.
    for (int id = 1; id <= 3; ++id) p_progress.powerUps().addPowerUp(id, POWER_UPS_AFTER, true, std::nullopt);
    p_progress.powerUps().save();
    p_progress.setVersion(3);
}

void ProgressMigration::step4(Progress& p_progress) {
    // The first limit is exclusive and the second inclusive: a completed level of 15 sets only the
    // second flag.
    if (p_progress.completed_level() > NEWS_LEVEL) p_progress.store().setFlag(core::Metadata::NEWS_13_5, "1");
    if (p_progress.completed_level() >= CHANGE_LEVEL) p_progress.store().setFlag(core::Metadata::CHANGE_13_5, "1");
    p_progress.setVersion(4);
}

// Returns false before anything is changed when the box text does not parse. The amounts are read
// first because the box rewards credited below may add to them; 7 theory gives 1.4, rounded up to
// 2 gems.
bool ProgressMigration::step5(Progress& p_progress) {
    ProgressResources& resources = p_progress.resources();
    const int theory = resources.theory();
    const int exps = resources.exps();
    const int theoryGems = core::MathUtil::ceil(theory * THEORY_TO_GEMS);
    const int expsGems = core::MathUtil::ceil(exps * EXPS_TO_GEMS);

    std::string text;
    if (s_oldBoxesText) {
        text = *s_oldBoxesText;
    } else if (const auto bytes = embeddedFile(OldBoxDefinition::FILE_PATH)) {
        text = std::string(*bytes);
    }
    const auto oldBoxes = OldBoxDefinition::readAll(text);
    if (!oldBoxes) {
        core::ErrorScreen::showError(std::string("problem s parsovanim XML ") + OldBoxDefinition::FILE_NAME);
        return false;
    }

    // Totals by resource id, in id order so the crediting order is fixed.
    std::map<int, int> totals;
    int opened = 0;
    for (const auto& [boxId, count] : resources.boxes()) {
        const OldBoxDefinition* box = nullptr;
        for (const OldBoxDefinition& candidate : *oldBoxes) {
            if (candidate.id == boxId) {
                box = &candidate;
                break;
            }
        }
        // A box with no definition or no rewards has nothing to draw from, and is left out of the
        // opened count.
        if (box == nullptr || box->rewards.empty()) continue;
        std::vector<double> weights;
        for (const auto& reward : box->rewards) weights.push_back(reward.chance);
        // Each copy is drawn separately: 2 copies make 6 draws and raise opened by 2.
        for (int copy = 0; copy < count; ++copy) {
            ++opened;
            for (int draw = 0; draw < OLD_BOX_DRAWS; ++draw) {
                const auto& reward = box->rewards[static_cast<std::size_t>(core::MathUtil::randomIndexByWeights(weights))];
                totals[reward.resourceId] += reward.cnt;
            }
        }
    }

    int boxGems = 0;
    const core::ReasonStat reason("migration", MIGRATION_ITEM);
    for (const auto& [resource, total] : totals) {
        // Drawn gems are only counted for the flag written below; this step does not add them to
        // the held gems.
        if (resource == ProgressResources::ID_GEMS) {
            boxGems += total;
            continue;
        }
        resources.addResource(resource, total, reason);
        // The fraction is dropped at each conversion: 4 gems and 9 theory make 5.8, kept as 5.
        if (resource == ProgressResources::ID_THEORY) boxGems = base::truncate(boxGems + total * THEORY_TO_GEMS);
        if (resource == ProgressResources::ID_EXPS) boxGems = base::truncate(boxGems + total * EXPS_TO_GEMS);
    }
    // Theory and experience are zeroed only after the draws were credited and reported, so what
    // the boxes added goes too.
    resources.setResource(ProgressResources::ID_EXPS, 0);
    resources.setResource(ProgressResources::ID_THEORY, 0);

    ProgressStore& store = p_progress.store();
    store.setFlag(core::Metadata::NEWS_13_6, "1");
    store.setFlag(core::Metadata::NEWS_13_6_GEMS_FROM_BOXES, pair(boxGems, opened));
    store.setFlag(core::Metadata::NEWS_13_6_GEMS_FOR_THEORY, pair(theoryGems, theory));
    store.setFlag(core::Metadata::NEWS_13_6_GEMS_FOR_EXPS, pair(expsGems, exps));
    p_progress.setVersion(5);
    resources.resetBoxes();
    resources.saveResources();
    return true;
}

// Uses step 5's rates without rounding up: 9 theory becomes 1 gem and 4 theory becomes 0. Daily
// items of another class fail the cast and stay as they are.
void ProgressMigration::step6(Progress& p_progress) {
    for (auto& item : p_progress.daily().data()) {
        auto* resource = dynamic_cast<DailyResource*>(item.get());
        if (resource == nullptr) continue;
        if (resource->typeId() == ProgressResources::ID_THEORY) {
            resource->setTypeId(ProgressResources::ID_GEMS);
            resource->setCount(base::truncate(resource->count() * THEORY_TO_GEMS));
        } else if (resource->typeId() == ProgressResources::ID_EXPS) {
            resource->setTypeId(ProgressResources::ID_GEMS);
            resource->setCount(base::truncate(resource->count() * EXPS_TO_GEMS));
        }
    }
    p_progress.setVersion(6);
    p_progress.daily().save();
}

}  // namespace game

// One shop package: gold bought with money, gems bought with gold, or a bundle
// of gold, gems and power-ups, with its place in the shop and its rewards.
#pragma once

#include <string>
#include <vector>

#include "core/definitions/Definition.h"
#include "core/definitions/iPaymentPackageDefinition.h"

namespace game {

class PaymentPackageDefinition : public core::Definition, public core::iPaymentPackageDefinition {
public:
    static constexpr const char* PACK_TYPE_GOLD = "gold";
    static constexpr const char* PACK_TYPE_GEM = "gem";
    static constexpr const char* PACK_TYPE_BUNDLE = "bundle";
    static constexpr const char* REWARD_TYPE_RESOURCE = "resource";

    struct Reward {
        int id_reward = 0;  // a resource id, or a power-up id for other types
        std::string type;
        int cnt = 0;
    };

    std::int32_t id_def() const override { return Definition::id_def(); }
    std::string ios_id() const override { return m_ios_id; }
    std::string android_id() const override { return m_android_id; }
    double price() const override { return m_price; }
    std::string currency() const override { return m_currency; }
    void setIos_id(std::string p_id) { m_ios_id = std::move(p_id); }
    void setAndroid_id(std::string p_id) { m_android_id = std::move(p_id); }
    void setPrice(double p_price) { m_price = p_price; }
    void setCurrency(std::string p_currency) { m_currency = std::move(p_currency); }

    // Place in its shop list, 1 to 5; 0 for the one-off offer.
    int position = 0;
    int asset = 0;
    std::string packType;
    std::string category;
    std::string title;
    std::string description;
    int goldPrice = 0;
    int rate = 0;
    int bonus = 0;
    std::string image;
    std::vector<Reward> rewards;

private:
    std::string m_ios_id;
    std::string m_android_id;
    double m_price = 0;
    std::string m_currency;
};

}  // namespace game

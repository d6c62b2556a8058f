/*
 * Turns a campaign name into stored user and tier types, then requests the offering. Start
 * launches one coroutine that settles the country lists and another that supplies the saved or
 * default campaign, while a conversion listener may supply a reported one at any moment. Every
 * name goes through SetCampaign, whose WaitLoadCountry coroutine waits for isLoadTierDone, so a
 * campaign that arrives early is held until the lists are final.
 */
#include "monetisation/acquisition/CampaignController.h"

#include "monetisation/purchases/QOnController.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/AttributionService.h"
#include "platform/services/PurchaseService.h"
#include "playerdata/data/DataManager.h"
#include "tables/analytics/FirebaseManager.h"
#include "tables/analytics/NetworkCountryIso.h"

namespace {

constexpr int TierChecks = 5;
constexpr float FirstRunCampaignSeconds = 7.0f;

}  // namespace

// The country and the attribution service are read from the first frame on: the start-up installs the
// services' stand-ins after it creates the controllers.
void CampaignController::Start() {
    // OnEnable does nothing until this is set, so the first subscription is made below and only
    // later enables subscribe from there.
    started = true;
    campaignData.country = NetworkCountryIso::GetNetworkCountryIso().value_or("");
    Subscribe();
    StartCoroutine(LoadRemoteTiers());
    StartCoroutine(LoadCampaignSaved());
}

void CampaignController::OnEnable() {
    if (started) Subscribe();
}

void CampaignController::OnDisable() {
    if (conversionListener) Engine::AttributionService::Of(Engine::World::Current()).RemoveConversionListener(*conversionListener);
    conversionListener.reset();
}

// The conversion data carries the campaign; it comes through the inbox, so on the main thread.
void CampaignController::Subscribe() {
    // The callback tests this handle first, so a notice that outlives the controller is dropped.
    Engine::Handle<CampaignController> self(this);
    conversionListener = Engine::AttributionService::Of(Engine::World::Current())
                             .AddConversionListener([self](const Engine::ConversionData& data) {
                                 if (!self) return;
                                 self->OnConversionData(data.userId);
                                 // No campaign is no news: the start-up's own step classifies then.
                                 if (!data.campaign.empty()) self->SetCampaign(data.campaign);
                             });
}

Engine::Task CampaignController::LoadRemoteTiers() {
    // Checks fall at about 0, 1, 2, 3 and 4 s, and giving up at about 5 s, which is before the 7 s
    // first-run default.
    for (int check = 0; check < TierChecks; ++check) {
        if (campaignData.ApplyRemoteTiers(DataManager::Instance()->RemotePrefs().jsonConfig)) {
            campaignData.isLoadTierDone = true;
            co_return;
        }
        co_await Engine::Seconds(1.0f);
    }
    // Giving up must set the flag too, or WaitLoadCountry would wait for ever; the lists held at
    // that point are then used.
    campaignData.isLoadTierDone = true;
}

Engine::Task CampaignController::LoadCampaignSaved() {
    Engine::PrefStore& prefs = DataManager::Instance()->Prefs();
    if (prefs.GetInt("First_Open") == 1) {
        SetCampaign(prefs.GetString("Key_Campaign"));
        co_return;
    }
    co_await Engine::Seconds(FirstRunCampaignSeconds);
    // The flag is set by a finished classification, not by the arrival of a name, so a reported
    // campaign that names no segment still gets the default here.
    if (!campaignData.IsLoadSuccessed) SetCampaign("");
    DataManager::Instance()->Prefs().SetInt("First_Open", 1);
}

void CampaignController::SetCampaign(const std::string& _campaign) {
    StartCoroutine(WaitLoadCountry(_campaign));
    if (!_campaign.empty()) FirebaseManager::Instance()->LogEventProperties_Campaign(_campaign);
}

// Takes the name by value because the coroutine can outlast the caller's string.
Engine::Task CampaignController::WaitLoadCountry(std::string campaign) {
    co_await Engine::Until([this] { return campaignData.isLoadTierDone; });
    const auto classified = campaignData.Classify(campaign);
    if (!classified) {
        Engine::Log::Info("Campaign \"{}\" names no segment", campaign);
        co_return;
    }
    UserInfoPrefs& user = DataManager::Instance()->UserInfoPrefs();
    user.SetTierType(classified->tierType);
    user.SetUserType(classified->userType);
    QOnController::Instance()->GetProductsQOn();
}

void CampaignController::OnConversionData(const std::string& attributionUserId) {
    Engine::PurchaseService::Of(Engine::World::Current()).SetUserProperty("attribution_user_id", attributionUserId);
}

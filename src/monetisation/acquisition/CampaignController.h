// Holds the install's acquisition data for the whole run and runs its timed steps: the country lists
// (the remote "TierCountry", checked up to five times a second apart), the campaign of this start (the
// stored one, or on a first run the default after 7 s unless the attribution service reported one),
// and each classification, which stores the user and tier types and asks for the offering.
#pragma once

#include <optional>
#include <string>

#include "framework/singleton/SingletonDontDestroy.h"
#include "monetisation/acquisition/CampaignData.h"
#include "platform/coroutine/Task.h"

class CampaignController : public Corvan::Framework::SingletonDontDestroy<CampaignController> {
public:
    CampaignData campaignData;

    // The attribution service's campaign notice (and the start-up's own step): classifies with that
    // name once the country lists are final; a name that is not empty also becomes the analytics user
    // property "campaign".
    void SetCampaign(const std::string& _campaign);
    // The attribution service's conversion-data notice: its user id links the purchase service to it.
    void OnConversionData(const std::string& attributionUserId);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Task LoadRemoteTiers();
    Engine::Task LoadCampaignSaved();
    Engine::Task WaitLoadCountry(std::string campaign);
    void Subscribe();

    std::optional<int> conversionListener;
    bool started = false;
};

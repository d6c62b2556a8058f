// Starts the social SDK and sends its app-activation notice; while the SDK's own screens hide the
// game, game time stands still.
#pragma once

#include "framework/singleton/SingletonDontDestroy.h"

class FacebookManager : public Corvan::Framework::SingletonDontDestroy<FacebookManager> {
protected:
    void Awake() override;
};

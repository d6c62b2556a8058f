/*
 * Lights the difficulty marks: stage 0 leaves the hard one off, while any other value lights both.
 */
#include "screens/hud/StageUI.h"

#include "platform/scene/Node.h"

void StageUI::SetStage(int stage) {
    if (easyOn) easyOn->SetActive(true);
    if (hardOn) hardOn->SetActive(stage != 0);
}

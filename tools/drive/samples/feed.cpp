/*
 * Switches the main scene to Home as its single sample.
 */
#include "app/main_scene_presenter.h"
#include "drive/samples.h"

namespace korvel::drive {
namespace {

const Samples kSamples{
    {"NewHomeView", [] { Main().ChangeScene(ScreenName::Home); }},
};

}  // namespace
}  // namespace korvel::drive

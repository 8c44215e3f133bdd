#pragma once

#include "framework/base.h"

namespace korvel::api {
class ApiRequestManager;
}
namespace korvel::books {
class BookApiRequestManager;
}
namespace korvel::framework {
class AndroidBackKey;
}

// The objects that last for the run, within reach of every presenter. Include the header of the one that you use.
namespace korvel::app {

class MainSceneModel;
class MainScenePresenter;

MainScenePresenter& Main();
MainSceneModel& AppModel();
ApiRequestManager& Api();
books::BookApiRequestManager& BookApi();
AndroidBackKey& BackKeyStack();

}  // namespace korvel::app

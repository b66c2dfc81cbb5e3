/*
 * Hands the four callbacks to the PopupController's out-of-money popup. The result tells the
 * caller whether that happened; on false none of the callbacks is run.
 */
#include "hospital/hospital_screens.h"

#include "platform/base/log.h"
#include "shared/popups/popup_controller.h"

namespace Hospital {

bool OpenGemShortage(Callback<> open, Callback<> close, Callback<> bankOpen, Callback<> bankClosed) {
  PopupController* popups = PopupController::Instance;
  if (!popups) {
    engine::Log::Info("Hospital: no out-of-money popup in this scene; the tooth is not bought");
    return false;
  }
  popups->OpenOutOfMoney(std::move(open), std::move(close), false, std::move(bankOpen), std::move(bankClosed));
  return true;
}

}  // namespace Hospital

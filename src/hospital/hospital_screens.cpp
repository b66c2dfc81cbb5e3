#include "hospital/hospital_screens.h"

#include "platform/base/log.h"

namespace Hospital {

bool OpenGemShortage(Callback<> /*open*/, Callback<> /*close*/, Callback<> /*bankOpen*/, Callback<> /*bankClosed*/) {
  engine::Log::Info("Hospital: no out-of-money popup in this run; the tooth is not bought");
  return false;
}

}  // namespace Hospital

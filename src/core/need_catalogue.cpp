/*
 * Reads the needs and their rates from JSON. Parsing starts from a complete fallback list and
 * overwrites only rates that pass the checks, so the parsed result has an entry for each need even
 * when problems are reported.
 */
#include "core/need_catalogue.h"

namespace {
std::vector<State> FallbackNeeds() {
  std::vector<State> states;
  for (StateType t : kAllStateTypes) states.push_back(State{t, kFallbackReduce, 0, 0});
  return states;
}
}  // namespace

std::vector<State> ParseNeedCatalogue(const engine::Json& file, Problems& problems) {
  CatalogueReader in(problems);
  std::vector<State> states = FallbackNeeds();

  const engine::Json& list = in.List(file, "states", "");
  if (list.size() != std::size_t(kStateTypeCount))
    in.Fail("states", "must hold exactly " + std::to_string(kStateTypeCount) + " needs, not " +
                          std::to_string(list.size()));
  // Extra entries are ignored and missing ones keep kFallbackReduce, so a wrong count still gives
  // a full list.
  for (std::size_t i = 0; i < list.size() && i < states.size(); ++i) {
    std::string where = "states[" + std::to_string(i) + "]";
    const engine::Json& e = list[i];
    if (!e.is_object()) {
      in.Fail(where, "must be an object");
      continue;
    }
    std::string type;
    // A wrong name is reported, but the rate is still read and applied to the need at this
    // position.
    if (in.String(e, "type", type, where) && ParseStateType(type) != states[i].type)
      in.Fail(where, "must be the need " + std::string(StateTypeName(states[i].type)) + ", not \"" + type + "\"");
    float reduce = 0;
    if (!in.Float(e, "reduce", reduce, where)) continue;
    // Written as a negated comparison so that NaN is rejected too.
    if (!(reduce > 0)) {
      in.Fail(where, "\"reduce\" must be above 0");
      continue;
    }
    states[i].reduce = reduce;
  }
  return states;
}

std::vector<State> LoadNeedCatalogue(const std::string& path, Problems& problems) {
  return LoadCatalogue(path, problems, ParseNeedCatalogue, FallbackNeeds());
}

#pragma once
// What a component sees of its entry in a scene or template file: its editor fields, and
// references to other objects or components written as paths. References are resolved after
// the whole file is built, so an object may refer to one that comes later.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace engine {

class FieldReader {
 public:
  using Resolver = std::function<Object*(std::string_view path)>;
  using Defer = std::function<void(std::function<void()>)>;

  // `defer` queues work until every object exists; without it references resolve at once.
  FieldReader(const Json& fields, Object& self, Resolver resolve, Defer defer = {})
      : fields_(fields), self_(self), resolve_(std::move(resolve)), defer_(std::move(defer)) {}

  const Json& fields() const { return fields_; }
  Object& self() const { return self_; }
  bool Has(std::string_view name) const { return fields_.is_object() && fields_.contains(name); }

  // Reads a plain value; an absent field keeps `out`, a field of the wrong type warns and keeps it.
  template <class T>
  bool Read(std::string_view name, T& out) const {
    if (!Has(name)) return false;
    const Json& j = fields_[std::string(name)];
    if constexpr (std::is_enum_v<T>) {
      if (!j.is_number_integer()) return Bad(name);
      out = T(j.get<int>());
      return true;
    } else {
      auto v = FromJson<T>(j, Describe(name));
      if (!v) return false;
      out = std::move(*v);
      return true;
    }
  }

  // Reads an enumeration written by name; `names` lists the names in value order.
  template <class E>
  bool ReadEnum(std::string_view name, E& out, std::initializer_list<std::string_view> names) const {
    if (!Has(name)) return false;
    const Json& j = fields_[std::string(name)];
    if (j.is_number_integer()) {
      out = E(j.get<int>());
      return true;
    }
    if (j.is_string()) {
      int i = 0;
      for (auto n : names) {
        if (n == j.get<std::string>()) {
          out = E(i);
          return true;
        }
        ++i;
      }
    }
    return Bad(name);
  }

  // A reference to an object (T = Object) or to a component of type T on the object at a path.
  template <class T>
  void Ref(std::string_view name, engine::Ref<T>& out) const {
    if (!Has(name)) return;
    const Json& j = fields_[std::string(name)];
    if (j.is_null()) return;
    if (!j.is_string()) {
      Bad(name);
      return;
    }
    Later([r = resolve_, &out, path = j.get<std::string>(), what = Describe(name)] { out = Lookup<T>(r, path, what); });
  }

  template <class T>
  void RefList(std::string_view name, std::vector<engine::Ref<T>>& out) const {
    if (!Has(name)) return;
    const Json& j = fields_[std::string(name)];
    if (!j.is_array()) {
      Bad(name);
      return;
    }
    std::vector<std::string> paths;
    for (auto& e : j) paths.push_back(e.is_string() ? e.get<std::string>() : std::string());
    Later([r = resolve_, &out, paths, what = Describe(name)] {
      out.clear();
      for (auto& p : paths) out.push_back(p.empty() ? engine::Ref<T>() : engine::Ref<T>(Lookup<T>(r, p, what)));
    });
  }

 private:
  template <class T>
  static T* Lookup(const Resolver& resolve, const std::string& path, const std::string& what) {
    Object* o = resolve(path);
    if (!o) {
      Log::Warning("Missing reference " + what + ": no object at \"" + path + "\"");
      return nullptr;
    }
    if constexpr (std::is_same_v<T, Object>) {
      return o;
    } else {
      T* c = o->GetComponent<T>();
      if (!c) Log::Warning("Missing reference " + what + ": \"" + path + "\" lacks the expected component");
      return c;
    }
  }
  void Later(std::function<void()> fn) const {
    if (defer_) defer_(std::move(fn));
    else fn();
  }
  std::string Describe(std::string_view name) const { return self_.Path() + "." + std::string(name); }
  bool Bad(std::string_view name) const {
    Log::Warning("Bad field " + Describe(name) + ": unexpected type, default kept");
    return false;
  }

  const Json& fields_;
  Object& self_;
  Resolver resolve_;
  Defer defer_;
};

}  // namespace engine

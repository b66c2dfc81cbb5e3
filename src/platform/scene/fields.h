#pragma once
// A component's editor fields, declared once in its Fields(FieldVisitor&) function:
//   void Fields(FieldVisitor& v) override {
//     Graphic::Fields(v);
//     v.Field("text", text);
//     v.Field("alignment", alignment, {"UpperLeft", "UpperCenter", ...});
//     v.Field("target", target);  // a Ref<T>: written as a path in the file
//   }
// The same declaration reads a scene or template entry (FieldReader, which also warns about
// keys no field declares), writes the fields back out as JSON (FieldWriter, for dumps), and
// lists them. Names are the keys of the file, so they are written exactly once.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  // The object whose component is being visited.
  Object& self() const { return self_; }

  // A plain value: a number, bool, string, vector, colour, a list of them, or an enumeration
  // written as its number. An absent field keeps `value`; one of the wrong type warns and keeps it.
  template <class T>
  void Field(std::string_view name, T& value) {
    if (!reading_) return Out(name, Write(value));
    const Json* j = In(name);
    if (!j) return;
    if constexpr (std::is_enum_v<T>) {
      if (!j->is_number_integer()) return Bad(name);
      value = T(j->get<int>());
    } else if (auto v = FromJson<T>(*j, Describe(name))) {
      value = std::move(*v);
    }
  }

  // An enumeration written by name; `names` lists the names in value order (a number is read too).
  template <class E>
  void Field(std::string_view name, E& value, std::initializer_list<std::string_view> names) {
    static_assert(std::is_enum_v<E>);
    if (!reading_) {
      int i = int(value);
      return Out(name, i >= 0 && i < int(names.size()) ? Json(std::string(names.begin()[i])) : Json(i));
    }
    const Json* j = In(name);
    if (!j) return;
    if (j->is_number_integer()) {
      value = E(j->get<int>());
      return;
    }
    if (j->is_string()) {
      int i = 0;
      for (auto n : names) {
        if (n == j->get<std::string>()) {
          value = E(i);
          return;
        }
        ++i;
      }
    }
    Bad(name);
  }

  // A reference to an object (T = Object) or to a component of type T on the object at a path.
  template <class T>
  void Field(std::string_view name, Ref<T>& ref) {
    if (!reading_) return Out(name, PathOf(ref.Get()));
    const Json* j = In(name);
    if (!j || j->is_null()) return;
    if (!j->is_string()) return Bad(name);
    Later(j->get<std::string>(), [&ref, what = Describe(name)](Object* o, const std::string& path) {
      ref = Lookup<T>(o, path, what);
    });
  }

  template <class T>
  void Field(std::string_view name, std::vector<Ref<T>>& refs) {
    if (!reading_) {
      Json list = Json::array();
      for (auto& r : refs) list.push_back(PathOf(r.Get()));
      return Out(name, std::move(list));
    }
    const Json* j = In(name);
    if (!j) return;
    if (!j->is_array()) return Bad(name);
    refs.assign(j->size(), Ref<T>());
    for (std::size_t i = 0; i < j->size(); ++i) {
      if (!(*j)[i].is_string()) continue;
      Later((*j)[i].get<std::string>(), [&refs, i, what = Describe(name)](Object* o, const std::string& path) {
        refs[i] = Lookup<T>(o, path, what);
      });
    }
  }

 protected:
  FieldVisitor(Object& self, bool reading) : self_(self), reading_(reading) {}

  // Reading: the field's JSON when the entry has it (null otherwise); every name asked for
  // counts as declared.
  virtual const Json* In(std::string_view name) = 0;
  // Writing: the field's value.
  virtual void Out(std::string_view name, Json value) = 0;
  // Reading: looks the path up once every object of the file exists.
  virtual void Later(std::string path, std::function<void(Object*, const std::string&)> assign) = 0;

  std::string Describe(std::string_view name) const { return self_.Path() + "." + std::string(name); }
  void Bad(std::string_view name) const { Log::Warning("Bad field " + Describe(name) + ": unexpected type, default kept"); }

 private:
  template <class T>
  static Json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) return Json(int(value));
    else return Json(value);
  }
  template <class T>
  static Json PathOf(T* target) {
    if (!target) return Json();
    if constexpr (std::is_same_v<T, Object>) return target->Path();
    else return target->gameObject().Path();
  }
  template <class T>
  static T* Lookup(Object* o, const std::string& path, const std::string& what) {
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

  Object& self_;
  bool reading_;
};

}  // namespace engine

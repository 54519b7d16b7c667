#pragma once
// Building a class's field table and operation table. Include this only in .cpp files.
#include <array>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/limits.hpp"
#include "engine/core/math.hpp"

namespace eng {

// Basic types; defined in fields.cpp.
#define ENG_BASIC_TRAITS(T, NAME)                                                   \
  template <>                                                                       \
  struct FieldTraits<T> {                                                           \
    using value_type = T;                                                           \
    static constexpr const char* type = NAME;                                       \
    static void load(value_type& v, const nlohmann::json& j, const LoadContext& c); \
    static void dump(const value_type& v, nlohmann::json& out);                     \
  };
ENG_BASIC_TRAITS(bool, "bool")
ENG_BASIC_TRAITS(int, "int")
ENG_BASIC_TRAITS(float, "float")
ENG_BASIC_TRAITS(double, "float")
ENG_BASIC_TRAITS(std::string, "string")
ENG_BASIC_TRAITS(Vec2, "vec2")
ENG_BASIC_TRAITS(Color, "color")
ENG_BASIC_TRAITS(LayerMask, "layer mask")
ENG_BASIC_TRAITS(const Template*, "template")
ENG_BASIC_TRAITS(std::vector<std::string>, "string list")
#undef ENG_BASIC_TRAITS

// The values a number field accepts, for each number it holds (both ends included). Every float
// field is already held to finite values within ±limits::value; a range narrows that.
struct Range {
  double min = -limits::value;
  double max = limits::value;
};

namespace detail {
void check_range(double v, const Range& r, const LoadContext& c);
inline void check_range(float v, const Range& r, const LoadContext& c) { check_range(double(v), r, c); }
inline void check_range(int v, const Range& r, const LoadContext& c) { check_range(double(v), r, c); }
inline void check_range(Vec2 v, const Range& r, const LoadContext& c) {
  check_range(double(v.x), r, c);
  check_range(double(v.y), r, c);
}
inline void check_range(const std::vector<Vec2>& v, const Range& r, const LoadContext& c) {
  for (Vec2 p : v) check_range(p, r, c);
}
template <class T>
void check_range(const T&, const Range&, const LoadContext&) {}               // not a number: nothing to hold
GameObject* load_object_path(const nlohmann::json& j, const LoadContext& c);  // null for JSON null
void dump_object_path(const GameObject* o, nlohmann::json& out);
// An object path with an optional "#N" component suffix; nth is 1 without one.
GameObject* load_component_path(const nlohmann::json& j, const LoadContext& c, int& nth);
void dump_component_path(const GameObject* o, int nth, nlohmann::json& out);
void dump_list(nlohmann::json& out);  // out = []
nlohmann::json& push_back_null(nlohmann::json& list);
void check_list(const nlohmann::json& j, const LoadContext& c);
size_t list_size(const nlohmann::json& j);
const nlohmann::json& list_at(const nlohmann::json& j, size_t i);
void load_enum(int& v, const nlohmann::json& j, const LoadContext& c, const std::vector<std::string>& names);
void dump_enum(int v, nlohmann::json& out, const std::vector<std::string>& names);
}  // namespace detail

namespace detail {
// A copied value that refers into its prototype is pointed at the copy; other values stay as they are.
template <class M>
void remap_value(M& v, const CloneMap& m) {
  if constexpr (requires { FieldTraits<M>::remap(v, m); }) FieldTraits<M>::remap(v, m);
}
}  // namespace detail

// A reference to a component is the path of its object, with "#N" for the N-th component of the
// type there when an object carries more than one ("Character#2": the hero's second capsule).
template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr const char* type = "reference";
  static void load(Ref<T>& r, const nlohmann::json& j, const LoadContext& c) {
    int nth = 1;
    GameObject* o =
        std::is_same_v<T, GameObject> ? detail::load_object_path(j, c) : detail::load_component_path(j, c, nth);
    if (!o) {
      r.reset();
      return;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      r = o;
    } else {
      T* t = nullptr;
      int seen = 0;
      for (const auto& comp : o->components())
        if (auto* candidate = dynamic_cast<T*>(comp.get()); candidate && ++seen == nth) {
          t = candidate;
          break;
        }
      if (!t)
        c.fail("object '" + o->path() + "' has no " +
               (nth > 1 ? "component #" + std::to_string(nth) + " of type " : "") + T::static_info().name);
      r = t;
    }
  }
  static void remap(Ref<T>& r, const CloneMap& m) {
    if constexpr (std::is_same_v<T, GameObject>) {
      if (GameObject* o = m.object(r.get())) r = o;
    } else {
      if (Component* c = m.component(r.get())) r = dynamic_cast<T*>(c);
    }
  }
  static void dump(const Ref<T>& r, nlohmann::json& out) {
    const T* p = r.get();
    if constexpr (std::is_same_v<T, GameObject>) {
      detail::dump_object_path(p, out);
    } else {
      int nth = 0;
      if (p)
        for (const auto& comp : p->object().components()) {
          if (dynamic_cast<const T*>(comp.get())) ++nth;
          if (comp.get() == p) break;
        }
      detail::dump_component_path(p ? &p->object() : nullptr, nth, out);
    }
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static constexpr const char* type = "list";
  static void load(std::vector<T>& v, const nlohmann::json& j, const LoadContext& c) {
    detail::check_list(j, c);
    v.clear();
    for (size_t i = 0; i < detail::list_size(j); ++i) {
      T item{};
      FieldTraits<T>::load(item, detail::list_at(j, i), c);
      v.push_back(std::move(item));
    }
  }
  static void remap(std::vector<T>& v, const CloneMap& m) {
    for (T& item : v) detail::remap_value(item, m);
  }
  static void dump(const std::vector<T>& v, nlohmann::json& out) {
    detail::dump_list(out);
    for (const T& item : v) FieldTraits<T>::dump(item, detail::push_back_null(out));
  }
};

// The names of a family of N fields or operations: a pattern in which "{}" stands for the member's
// number (its index + first: "price{}" gives price1, price2, ...), or for its entry in a name table
// ("B{}PUW" over {"DashUnlock", "DashCharges1", ...} gives BDashUnlockPUW, BDashCharges1PUW, ...).
class FamilyNames {
 public:
  FamilyNames(std::string pattern, int first = 1) : pattern_(std::move(pattern)), first_(first) {}
  FamilyNames(const char* pattern, int first = 1) : pattern_(pattern), first_(first) {}
  template <size_t N>
  FamilyNames(std::string pattern, const std::array<std::string_view, N>& table)
      : pattern_(std::move(pattern)), table_(table.begin(), table.end()) {}
  FamilyNames(std::string pattern, std::vector<std::string_view> table)
      : pattern_(std::move(pattern)), table_(std::move(table)) {}

  std::string operator()(size_t i) const {
    const std::string part = table_.empty() ? std::to_string(static_cast<long long>(i) + first_)
                                            : std::string(table_.at(i));
    std::string s = pattern_;
    if (const size_t at = s.find("{}"); at != std::string::npos) s.replace(at, 2, part);
    return s;
  }
  // A table must name every member of the family.
  void check_count(size_t n) const {
    if (!table_.empty() && table_.size() < n)
      throw std::logic_error("family '" + pattern_ + "': " + std::to_string(n) + " members, " +
                             std::to_string(table_.size()) + " names");
    if (pattern_.find("{}") == std::string::npos)
      throw std::logic_error("family '" + pattern_ + "': the pattern has no {}");
  }

 private:
  std::string pattern_;
  std::vector<std::string_view> table_;
  int first_ = 1;
};

template <class C>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class M>
  ClassBuilder& field(const std::string& name, M C::*member) {
    return field_in<M>(name, member_of(member), std::nullopt);
  }
  // A number field held to a range: a value outside it is refused and the field keeps its value.
  template <class M>
  ClassBuilder& field(const std::string& name, M C::*member, Range range) {
    return field_in<M>(name, member_of(member), range);
  }

  // One element of an array member (or a member of that element) as a field of its own.
  template <class M, size_t N>
  ClassBuilder& field_at(const std::string& name, std::array<M, N> C::*array, size_t i,
                         std::optional<Range> range = std::nullopt) {
    return field_in<M>(name, element_of(array, i), range);
  }
  template <class E, size_t N, class M>
  ClassBuilder& field_at(const std::string& name, std::array<E, N> C::*array, size_t i, M E::*member,
                         std::optional<Range> range = std::nullopt) {
    return field_in<M>(name, member_of_element(array, i, member), range);
  }

  // A family: one field per element of an array member, in index order, named by `names`.
  template <class M, size_t N>
  ClassBuilder& field_each(const FamilyNames& names, std::array<M, N> C::*array,
                           std::optional<Range> range = std::nullopt) {
    names.check_count(N);
    for (size_t i = 0; i < N; ++i) field_at(names(i), array, i, range);
    return *this;
  }
  // The general family: n fields, the i-th reached by get(component, i) (an M&), for arrays
  // inside arrays and the like.
  template <class Get>
  ClassBuilder& field_each(const FamilyNames& names, size_t n, Get get, std::optional<Range> range = std::nullopt) {
    using M = std::remove_reference_t<std::invoke_result_t<Get, C&, size_t>>;
    names.check_count(n);
    for (size_t i = 0; i < n; ++i) field_in<M>(names(i), [get, i](C& c) -> M& { return get(c, i); }, range);
    return *this;
  }
  // The same member of every element of an array of structs.
  template <class E, size_t N, class M>
  ClassBuilder& field_each(const FamilyNames& names, std::array<E, N> C::*array, M E::*member,
                           std::optional<Range> range = std::nullopt) {
    names.check_count(N);
    for (size_t i = 0; i < N; ++i) field_at(names(i), array, i, member, range);
    return *this;
  }

 private:
  // How a field reaches its value in a component: C& -> M&.
  template <class M>
  static auto member_of(M C::*member) {
    return [member](C& c) -> M& { return c.*member; };
  }
  template <class M, size_t N>
  static auto element_of(std::array<M, N> C::*array, size_t i) {
    if (i >= N) throw std::logic_error("field index " + std::to_string(i) + " out of " + std::to_string(N));
    return [array, i](C& c) -> M& { return (c.*array)[i]; };
  }
  template <class E, size_t N, class M>
  static auto member_of_element(std::array<E, N> C::*array, size_t i, M E::*member) {
    if (i >= N) throw std::logic_error("field index " + std::to_string(i) + " out of " + std::to_string(N));
    return [array, i, member](C& c) -> M& { return (c.*array)[i].*member; };
  }

  template <class M, class Get>
  ClassBuilder& field_in(const std::string& name, Get get, std::optional<Range> range) {
    FieldInfo f;
    f.name = name;
    f.type = FieldTraits<M>::type;
    // Read into a copy: a value refused half-way (or out of range) leaves the field as it was.
    f.load = [get, range](Component& c, const nlohmann::json& j, const LoadContext& ctx) {
      M v = get(static_cast<C&>(c));
      FieldTraits<M>::load(v, j, ctx);
      if (range) detail::check_range(v, *range, ctx);
      get(static_cast<C&>(c)) = std::move(v);
    };
    // The accessor is not const; the dump and the copy only read through it.
    f.dump = [get](const Component& c, nlohmann::json& out) {
      FieldTraits<M>::dump(get(const_cast<C&>(static_cast<const C&>(c))), out);
    };
    f.copy = [get](Component& dst, const Component& src, const CloneMap& m) {
      M v = get(const_cast<C&>(static_cast<const C&>(src)));
      detail::remap_value(v, m);
      get(static_cast<C&>(dst)) = std::move(v);
    };
    add(std::move(f));
    return *this;
  }

 public:
  // An int member read and written by name ("dynamic", "kinematic", ...).
  template <class E>
  ClassBuilder& field_enum(const char* name, E C::*member, std::vector<std::string> names) {
    FieldInfo f;
    f.name = name;
    f.type = "enum";
    f.load = [member, names](Component& c, const nlohmann::json& j, const LoadContext& ctx) {
      int v = static_cast<int>(static_cast<C&>(c).*member);
      detail::load_enum(v, j, ctx, names);
      static_cast<C&>(c).*member = static_cast<E>(v);
    };
    f.dump = [member, names](const Component& c, nlohmann::json& out) {
      detail::dump_enum(static_cast<int>(static_cast<const C&>(c).*member), out, names);
    };
    f.copy = [member](Component& dst, const Component& src, const CloneMap&) {
      static_cast<C&>(dst).*member = static_cast<const C&>(src).*member;
    };
    add(std::move(f));
    return *this;
  }

  // A field with its own reading and writing (e.g. through a setter that updates the physics body).
  template <class V>
  ClassBuilder& property(const char* name, V (C::*getter)() const, void (C::*setter)(V)) {
    return property_in(name, getter, setter, std::nullopt);
  }
  template <class V>
  ClassBuilder& property(const char* name, V (C::*getter)() const, void (C::*setter)(V), Range range) {
    return property_in(name, getter, setter, range);
  }

 private:
  template <class V>
  ClassBuilder& property_in(const char* name, V (C::*getter)() const, void (C::*setter)(V),
                            std::optional<Range> range) {
    using M = std::remove_cvref_t<V>;
    FieldInfo f;
    f.name = name;
    f.type = FieldTraits<M>::type;
    f.load = [getter, setter, range](Component& c, const nlohmann::json& j, const LoadContext& ctx) {
      M v = (static_cast<C&>(c).*getter)();
      FieldTraits<M>::load(v, j, ctx);
      if (range) detail::check_range(v, *range, ctx);
      (static_cast<C&>(c).*setter)(v);
    };
    f.dump = [getter](const Component& c, nlohmann::json& out) {
      FieldTraits<M>::dump((static_cast<const C&>(c).*getter)(), out);
    };
    f.copy = [getter, setter](Component& dst, const Component& src, const CloneMap& m) {
      M v = (static_cast<const C&>(src).*getter)();
      detail::remap_value(v, m);
      (static_cast<C&>(dst).*setter)(v);
    };
    add(std::move(f));
    return *this;
  }

 public:
  // A value shown in the dump but not set from data.
  template <class V>
  ClassBuilder& readonly(const char* name, V (C::*getter)() const) {
    using M = std::remove_cvref_t<V>;
    FieldInfo f;
    f.name = name;
    f.type = FieldTraits<M>::type;
    f.dump = [getter](const Component& c, nlohmann::json& out) {
      FieldTraits<M>::dump((static_cast<const C&>(c).*getter)(), out);
    };
    add(std::move(f));
    return *this;
  }

  // A public operation without arguments: bound to buttons, invoked by name, called by scripts.
  ClassBuilder& op(const std::string& name, void (C::*fn)()) {
    OperationInfo o;
    o.name = name;
    o.call = [fn](Component& c) { (static_cast<C&>(c).*fn)(); };
    info_.operations.push_back(std::move(o));
    return *this;
  }
  // An operation that calls a member with fixed arguments (what it returns is dropped).
  template <class R, class... A>
  ClassBuilder& op_at(const std::string& name, R (C::*fn)(A...), std::remove_cvref_t<A>... args) {
    OperationInfo o;
    o.name = name;
    o.call = [fn, args...](Component& c) { (void)(static_cast<C&>(c).*fn)(args...); };
    info_.operations.push_back(std::move(o));
    return *this;
  }
  // A family: N operations, the k-th calling fn with its number (k + first), named by `names`
  // ("buy{}" with first 1: buy1 calls buy(1), ...).
  template <class R>
  ClassBuilder& op_each(const FamilyNames& names, int n, R (C::*fn)(int), int first = 1) {
    names.check_count(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) op_at(names(static_cast<size_t>(k)), fn, k + first);
    return *this;
  }

  template <class B>
  ClassBuilder& base() {
    static_assert(std::is_base_of_v<B, C>);
    return base(B::static_info());
  }
  // A base known only by its table (one shared by classes made from one template).
  ClassBuilder& base(const ClassInfo& b) {
    info_.base = &b;
    for (const FieldInfo& f : b.fields) info_.fields.push_back(f);
    for (const OperationInfo& o : b.operations) info_.operations.push_back(o);
    return *this;
  }

  // The table of class C under `name`. A class without a default constructor gets no `create`:
  // whoever builds its table says how an instance is made.
  template <class Describe>
  static ClassInfo build(std::string name, Describe&& describe) {
    ClassInfo info;
    info.name = std::move(name);
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
      info.create = [](GameObject& o) -> Component* { return &o.template add_component<C>(); };
    }
    ClassBuilder<C> b(info);
    describe(b);
    return info;
  }

 private:
  void add(FieldInfo f) {
    for (FieldInfo& existing : info_.fields)
      if (existing.name == f.name) {
        existing = std::move(f);
        return;
      }
    info_.fields.push_back(std::move(f));
  }
  ClassInfo& info_;
};

}  // namespace eng

// In the class body: ENG_COMPONENT(Name). In the .cpp, inside the class's namespace:
//   ENG_DESCRIBE(Name) { c.field("speed", &Name::speed).op("Jump", &Name::Jump); }
#define ENG_DESCRIBE(T)                                                                        \
  static void eng_describe_##T(::eng::ClassBuilder<T>& c);                                     \
  const ::eng::ClassInfo& T::static_info() {                                                   \
    static const ::eng::ClassInfo info = ::eng::ClassBuilder<T>::build(#T, &eng_describe_##T); \
    return info;                                                                               \
  }                                                                                            \
  static void eng_describe_##T([[maybe_unused]] ::eng::ClassBuilder<T>& c)

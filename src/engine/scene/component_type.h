// What templates know of a component class: its name, its fields and the methods they may call.
// For source files only.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/cloner.h"
#include "engine/scene/markup.h"
#include "engine/scene/values.h"

// DEFINE_COMPONENT(UIExample, UIPopUp, content, m_cards, limit, OnSend) lists the members that templates reach:
//   Handle<T>               filled by the node of that name
//   std::vector<Handle<T>>  filled by the nodes of that name, with or without a number after it
//   a value                 read from the attribute of that name, see values.h
//   a type with ReadMarkup  read from the child elements of that name: bool ReadMarkup(const Markup&, T&)
//   a method                called by an Action, with no parameter or one value
// Templates leave out a leading "m_". A clone copies these members and no others.
#define DEFINE_COMPONENT(Class, Base, ...)                                                             \
    const ::tidehall::ComponentType& Class::StaticType() {                                             \
        using Self = Class;                                                                            \
        static const ::tidehall::ComponentType type{                                                   \
            #Class, &Base::StaticType(), ::tidehall::Creator<Self>(), {TIDEHALL_FIELDS(__VA_ARGS__)}}; \
        return type;                                                                                   \
    }                                                                                                  \
    [[maybe_unused]] static const bool k##Class##Registered = ::tidehall::RegisterComponent(Class::StaticType());

#define TIDEHALL_FIELDS(...) __VA_OPT__(TIDEHALL_SCAN(TIDEHALL_FIELD(__VA_ARGS__)))
#define TIDEHALL_FIELD(member, ...) \
    ::tidehall::MakeField<Self, &Self::member>(#member), __VA_OPT__(TIDEHALL_FIELD_AGAIN TIDEHALL_PARENS(__VA_ARGS__))
#define TIDEHALL_FIELD_AGAIN() TIDEHALL_FIELD
#define TIDEHALL_PARENS ()
#define TIDEHALL_SCAN(...) TIDEHALL_SCAN3(TIDEHALL_SCAN3(TIDEHALL_SCAN3(TIDEHALL_SCAN3(__VA_ARGS__))))
#define TIDEHALL_SCAN3(...) TIDEHALL_SCAN2(TIDEHALL_SCAN2(TIDEHALL_SCAN2(TIDEHALL_SCAN2(__VA_ARGS__))))
#define TIDEHALL_SCAN2(...) TIDEHALL_SCAN1(TIDEHALL_SCAN1(TIDEHALL_SCAN1(TIDEHALL_SCAN1(__VA_ARGS__))))
#define TIDEHALL_SCAN1(...) __VA_ARGS__

namespace tidehall {

// Only the operations that suit the member's type are set.
struct Field {
    std::string_view name;
    void (*copy)(const Component& from, Component& to) = nullptr;
    bool (*parse)(Component&, std::string_view text) = nullptr;
    bool (*read)(Component&, const Markup&) = nullptr;
    // Sets the reference or adds to the list; false when the node lacks the component.
    bool (*link)(Component&, Node&) = nullptr;
    bool isList = false;
    bool (*invoke)(Component&, std::string_view argument) = nullptr;
    // The numbers that an animation may write.
    std::span<float> (*numbers)(Component&) = nullptr;
    const Action* (*action)(const Component&) = nullptr;
};

struct ComponentType {
    using Create = std::unique_ptr<Component> (*)();

    ComponentType(std::string_view name, const ComponentType* base, Create create, std::initializer_list<Field> own);

    const Field* Find(std::string_view fieldName) const;

    std::string_view name;
    // Null for an abstract class.
    Create create;
    // The class's own, then its bases'.
    std::vector<Field> fields;
};

bool RegisterComponent(const ComponentType& type);
const ComponentType* FindComponentType(std::string_view name);
// The first of the node's components that lists the member, written "color" or "Image.color"; else two nulls.
std::pair<Component*, const Field*> FindField(const Node& node, std::string_view name);

template <class T>
constexpr ComponentType::Create Creator() {
    if constexpr (std::is_default_constructible_v<T>) {
        return [] { return std::unique_ptr<Component>(new T); };
    } else {
        return nullptr;
    }
}

namespace detail {

template <class T>
void CopyField(const T& from, T& to) {
    to = from;
}

template <class T>
void CopyField(const Handle<T>& from, Handle<T>& to) {
    to = static_cast<T*>(Cloner::Twin(from.Get()));
}

template <class T>
void CopyField(const std::vector<Handle<T>>& from, std::vector<Handle<T>>& to) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i]);
}

template <class T>
bool Link(Handle<T>& handle, Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
        handle = node;
    } else {
        handle = node.FindComponent<T>();
    }
    return static_cast<bool>(handle);
}

template <class T>
bool Link(std::vector<Handle<T>>& handles, Node& node) {
    return Link(handles.emplace_back(), node);
}

template <class Class, class Declarer, class Result, class... Parameter>
bool Call(Class& object, Result (Declarer::*method)(Parameter...), [[maybe_unused]] std::string_view text) {
    static_assert(sizeof...(Parameter) <= 1, "a template passes at most one value");
    if constexpr (sizeof...(Parameter) == 0) {
        (object.*method)();
    } else {
        std::common_type_t<Parameter...> value{};
        if (!ParseValue(text, value)) return false;
        (object.*method)(value);
    }
    return true;
}

}  // namespace detail

template <class Class, auto Member>
Field MakeField(std::string_view name) {
    Field field{name.starts_with("m_") ? name.substr(2) : name};
    if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
        field.invoke = [](Component& c, std::string_view text) {
            return detail::Call(static_cast<Class&>(c), Member, text);
        };
    } else {
        using T = std::remove_reference_t<decltype(std::declval<Class&>().*Member)>;
        field.copy = [](const Component& from, Component& to) {
            detail::CopyField(static_cast<const Class&>(from).*Member, static_cast<Class&>(to).*Member);
        };
        if constexpr (requires(T & value, Node & node) { detail::Link(value, node); }) {
            field.link = [](Component& c, Node& node) { return detail::Link(static_cast<Class&>(c).*Member, node); };
            field.isList = requires(T & value) {
                value.size();
            };
        } else if constexpr (requires(T & value, const Markup& markup) { ReadMarkup(markup, value); }) {
            field.read = [](Component& c, const Markup& m) { return ReadMarkup(m, static_cast<Class&>(c).*Member); };
        } else {
            field.parse = [](Component& c, std::string_view text) {
                return ParseValue(text, static_cast<Class&>(c).*Member);
            };
        }
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                      std::is_same_v<T, Vec4> || std::is_same_v<T, Color>) {
            field.numbers = [](Component& c) {
                return std::span(reinterpret_cast<float*>(&(static_cast<Class&>(c).*Member)), sizeof(T) / 4);
            };
        } else if constexpr (std::is_same_v<T, Action>) {
            field.action = [](const Component& c) { return &(static_cast<const Class&>(c).*Member); };
        }
    }
    return field;
}

}  // namespace tidehall

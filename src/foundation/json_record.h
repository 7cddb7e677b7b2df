// Writes plain records as JSON objects and reads them back. A record lists its members once, for both:
//
//     void Members(auto& visit, Record<Point> auto& record) { JSON_MEMBER(x); JSON_MEMBER(y); }
//
// Members are written in that order. Reading ignores unknown members, leaves absent ones as they are, and
// fails on a value of the wrong type or on a number that is not finite. This header is heavy: include it from
// source files only.
#pragma once

#include <cmath>
#include <concepts>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/parse_number.h"
#include "platform/device/date_time.h"
#include "platform/storage/outside_text.h"

namespace gravelark::json_record {

using Json = nlohmann::ordered_json;

template <class T, class Wanted>
concept Record = std::same_as<std::remove_const_t<T>, Wanted>;

template <class T>
concept List = std::derived_from<T, std::vector<typename T::value_type>>;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
Json Write(const T& value);
template <class T>
void Read(const Json& source, T& value);

// Members functions are found through these two, so they are declared in this namespace.
struct MemberWriter {
    Json object = Json::object();

    void operator()(const char* name, const auto& member) { object[name] = Write(member); }
};

struct MemberReader {
    const Json& object;

    void operator()(const char* name, auto& member) const {
        if (const auto found = object.find(name); found != object.end()) Read(*found, member);
    }
};

inline void Require(bool isWellFormed) {
    if (!isWellFormed) throw std::invalid_argument("malformed record");
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::same_as<T, float>) {
        // By way of its shortest text, so that 1.2f is not written as 1.2000000476837158.
        char text[32];
        return ParseNumber<double>({text, std::to_chars(text, std::end(text), value).ptr}).value_or(0);
    } else if constexpr (std::is_constructible_v<Json, T> && !List<T>) {
        return value;
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToIsoString();
    } else if constexpr (Optional<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (const typename T::value_type& element : value) array.push_back(Write(element));
        return array;
    } else {
        MemberWriter writer;
        Members(writer, value);
        return std::move(writer.object);
    }
}

template <class T>
void Read(const Json& source, T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        source.get_to(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        using Number = std::conditional_t<std::is_enum_v<T>, int, T>;
        using Limits = std::numeric_limits<Number>;
        // A layout other than JSON can hold a NaN or an infinity, which no count or measure can be.
        Require(source.is_number() && std::isfinite(source.template get<double>()));
        value = T(static_cast<Number>(std::clamp<double>(source, Limits::lowest(), Limits::max())));
    } else if constexpr (std::same_as<T, DateTime>) {
        value = DateTime::ParseIso(source.get<std::string>()).value();
    } else if constexpr (Optional<T>) {
        value.reset();
        if (!source.is_null()) Read(source, value.emplace());
    } else if constexpr (List<T>) {
        Require(source.is_array() || source.is_null());
        value.clear();
        for (const Json& entry : source) {
            typename T::value_type element{};
            Read(entry, element);
            value.push_back(std::move(element));
        }
    } else {
        Require(source.is_object());
        MemberReader reader{source};
        Members(reader, value);
    }
}

// Compact unless `indent` is 0 or more.
template <class T>
std::string ToText(const T& record, int indent = -1) {
    return Write(record).dump(indent, ' ', false, Json::error_handler_t::replace);
}

template <class T>
std::optional<T> FromTree(const Json& tree) {
    try {
        T record;
        Read(tree, record);
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <class T>
std::optional<T> FromText(std::string_view text) {
    Json tree;
    if (!ParseJson(text, tree)) return std::nullopt;
    return FromTree<T>(tree);
}

}  // namespace gravelark::json_record

// Inside a Members function: a member that is saved under the name of its field.
#define JSON_MEMBER(field) visit(#field, record.field)

/*
 * Parses one JSON document of settings and answers lookups by JSON pointer. The typed readers all
 * go through `Value`, and a value of the wrong type reads like an absent one.
 */
#include "platform/clients/deployment.h"

#include <nlohmann/json.hpp>

#include "platform/scene/engine.h"
#include "platform/scene/resources.h"

namespace gravelark {

using nlohmann::json;

DeploymentSettings::DeploymentSettings()
    : DeploymentSettings(Resources::Current().LoadText("config/deployment.json").value_or("{}")) {}

DeploymentSettings::DeploymentSettings(std::string_view text)
    : m_document(std::make_shared<const json>(json::parse(text))) {}

const json& DeploymentSettings::Value(std::string_view path) const {
    // Static, so that the null returned by reference outlives the call.
    static const json kAbsent;
    const json::json_pointer pointer{std::string(path)};
    return m_document->contains(pointer) ? m_document->at(pointer) : kAbsent;
}

bool DeploymentSettings::Flag(std::string_view path) const {
    // Just the boolean true counts: 1 and "true" both read as false.
    return Value(path) == true;
}

std::string DeploymentSettings::Text(std::string_view path) const {
    const json& value = Value(path);
    return value.is_string() ? value.get<std::string>() : "";
}

std::vector<std::string> DeploymentSettings::Texts(std::string_view path) const {
    std::vector<std::string> texts;
    // Null yields no entries, and a lone string is walked as a list of one.
    for (const json& entry : Value(path)) {
        if (entry.is_string()) texts.push_back(entry);
    }
    return texts;
}

DeploymentSettings& Deployment() {
    return EngineLocal<DeploymentSettings>();
}

}  // namespace gravelark

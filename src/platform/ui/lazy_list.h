// The models of a recycling view: a list of known length whose entries are made when they are first asked
// for.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace gravelark {

// A reference to a model holds until `Clear`.
template <class Model>
class LazyList {
public:
    void SetCreator(std::function<Model(int index)> creator) { m_creator = std::move(creator); }

    int Count() const { return static_cast<int>(m_models.size()); }
    void Add(int count) { m_models.resize(m_models.size() + count); }
    void Clear() { m_models.clear(); }

    Model& operator[](int index) {
        std::unique_ptr<Model>& model = m_models.at(index);
        if (!model) model = std::make_unique<Model>(m_creator(index));
        return *model;
    }

private:
    std::function<Model(int)> m_creator;
    std::vector<std::unique_ptr<Model>> m_models;
};

}  // namespace gravelark

#pragma once
// Registers a plain record (a default-constructible struct) for data fields, once, with one line per
// field, either as a builder or step by step:
//
//   static const auto s_animData = engine::RecordType<AnimData>("AnimData")
//       .Field("m_Clip", &AnimData::m_Clip)
//       .Field("m_Speed", &AnimData::m_Speed);
//
// A record reads from a JSON object of its fields; fields the object leaves out keep the values the
// default constructor gave them, and a name the record does not have is an error.

#include <string>
#include <type_traits>
#include <utility>

#include "engine/data/ValueType.h"

namespace engine {

template <class R>
class RecordType {
public:
    explicit RecordType(std::string name) : m_info(&ValueTypeRegistry::RegisterRecord(typeid(R), std::move(name))) {
        static_assert(std::is_class_v<R> && std::is_default_constructible_v<R>,
                      "RecordType<R>: R must be a default-constructible struct or class");
    }

    template <class T, class B>
    const RecordType& Field(std::string name, T B::*member) const {
        static_assert(std::is_base_of_v<B, R>, "RecordType<R>::Field: the member must belong to R");
        static_assert(!std::is_function_v<T>, "RecordType<R>::Field: takes a data member, not a method");
        m_info->fields.push_back({std::move(name), &ValueTypeOf<T>(), [member](void* owner) -> void* {
                                      return &(static_cast<R*>(owner)->*member);
                                  }});
        return *this;
    }

private:
    RecordInfo* m_info;
};

}  // namespace engine

#pragma once
// The boundary around every call into component code: an exception is logged with the object's
// full name and the entry point, and the caller goes on.

#include <exception>

namespace engine {

class Component;

void ReportFault(const Component* component, const char* entry, const char* what);

template <class F>
bool Guarded(const Component* component, const char* entry, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        ReportFault(component, entry, e.what());
    } catch (...) {
        ReportFault(component, entry, "unknown exception");
    }
    return false;
}

}  // namespace engine

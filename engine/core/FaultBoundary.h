#pragma once
// The boundary around every call into component code: an exception is logged with the object's
// full name and the entry point, and the caller goes on.

#include <exception>
#include <string>
#include <string_view>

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

// As Guarded, for a call by name: the entry point reads "<kind> '<name>'" ("message 'Open'"), a
// text made only when there is a fault to report.
template <class F>
bool GuardedByName(const Component* component, const char* kind, std::string_view name, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        ReportFault(component, (std::string(kind) + " '" + std::string(name) + "'").c_str(), e.what());
    } catch (...) {
        ReportFault(component, (std::string(kind) + " '" + std::string(name) + "'").c_str(), "unknown exception");
    }
    return false;
}

}  // namespace engine

// Sets an environment variable for the life of the object and puts back what was there.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <string>

class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : Name(name) {
        if (const char* old = std::getenv(name); old != nullptr) {
            Old = old;
            HadOld = true;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (HadOld) {
            setenv(Name, Old.c_str(), 1);
        } else {
            unsetenv(Name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* Name;
    std::string Old;
    bool HadOld = false;
};

// Owners of a loaded satellite, and the guard that makes a satellite current for a scope.
#pragma once

#include "ui/platform/VResBundle.h"

#include <string>

class VDllObject {
public:
    VDllObject() = default;
    // Both copies then name one bundle; only the system's own code copies, and never does.
    VDllObject(const VDllObject&) = delete;
    VDllObject& operator=(const VDllObject&) = delete;
    virtual ~VDllObject();

    // Unloads what is held, then opens the satellite folder; false (and an empty handle) when it is
    // missing, with the reason in the diagnostic log.
    bool Load(const std::wstring& fileName);
    void Unload();
    VResHandle GetInstance() const { return m_module; }

private:
    VResBundle* m_module = nullptr;
};

class VResDllObject : public VDllObject {
public:
    // Loads fileName from the folder of the library that holds the given address (found with dladdr and
    // made absolute, as the current folder changes); false when that library cannot be named.
    bool Init(const void* moduleAddress, const std::wstring& fileName);
};

// Installs a resource handle for its lifetime; guards nest and unwind in order.
class VSwapRes {
public:
    explicit VSwapRes(VResHandle resources) : m_saved(VGetResourceHandle()) { VSetResourceHandle(resources); }
    ~VSwapRes() { VSetResourceHandle(m_saved); }
    VSwapRes(const VSwapRes&) = delete;
    VSwapRes& operator=(const VSwapRes& other)
    {
        m_saved = other.m_saved;
        return *this;
    }

private:
    VResHandle m_saved;
};

// This library's own satellite "VelUICHS", loaded beside libVelUI.so while the library is loaded.
VResDllObject& VelUIResources();

// One process-wide instance of a class, created on first use and destroyed at exit.
// A registry's instance is compiled once, in the library that defines the class: its header says
// VM_SINGLETON_EXTERN(T) and one of its sources says VM_SINGLETON_INSTANTIATE(T), so a plug-in loaded
// with dlopen reaches the same object as the executable.
#pragma once

namespace Ostrel {

template <class T>
class TSingleton {
public:
    static T& Instance();

protected:
    TSingleton() {}
    TSingleton& operator=(const TSingleton&) { return *this; }
};

}  // namespace Ostrel

#define VM_SINGLETON_EXTERN(T) extern template class ::Ostrel::TSingleton<T>

// Use in exactly one source file of the library that defines T, after including TSingletonImpl.h.
#define VM_SINGLETON_INSTANTIATE(T) template class ::Ostrel::TSingleton<T>

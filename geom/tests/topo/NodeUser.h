// What a library without the kernel does with nodes it is handed: count children, read flags, delete.
#pragma once

namespace Ostrel {
class VTopoShape;
}

int CountDirectChildren(Ostrel::VTopoShape* node);
void DeleteNode(Ostrel::VTopoShape* node);

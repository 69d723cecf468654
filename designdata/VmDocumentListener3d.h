// An observer told of each node that enters a document's node map.
#pragma once

namespace Ostrel {

class VmDocument3d;
class VmEntityNode;

class VmDocumentListener3d {
public:
    virtual ~VmDocumentListener3d() = default;
    virtual void OnNodeAdded(VmDocument3d& document, VmEntityNode* node) = 0;
};

}  // namespace Ostrel

// The factory through which the shell makes the documents and views of one application, and adds
// that application's tabs to a document window.
#pragma once

#include "core/base/VmHandle.h"

namespace Ostrel {

class VmDocument;
class VmView;

class VmDocumentCreator {
public:
    virtual ~VmDocumentCreator() = default;

    // New objects; the caller owns them.
    virtual VmDocument* CreateDocument() = 0;
    virtual VmView* CreateView(VmDocument* document) = 0;
    // The tab window arrives as the native handle of the toolkit object; this base adds no tab.
    virtual void AddTabViews(const VmHandle& /*tabView*/) {}
};

}  // namespace Ostrel

/*
 * Assembles the "GeometryNode" element of one entity from its own attributes and the elements
 * returned by the build graph and parameter writers. Both nested writers get this writer's
 * document, and the result belongs to the caller.
 */
#include "designdata/VmSerializeVrEntity.h"

#include <memory>

#include <tinyxml.h>

#include "core/base/VmStringConverter.h"
#include "data/VrEntity.h"
#include "designdata/VmSerializeVBuildManager.h"
#include "designdata/VmSerializeVrParameterManager.h"

namespace Ostrel {

TiXmlElement* VmSerializeVrEntity::Write(const VrEntity* entity)
{
    if (!entity)
        return nullptr;
    // Owns what is linked so far, should a value throw.
    auto element = std::make_unique<TiXmlElement>("GeometryNode");
    element->SetAttribute("Id", IntText(entity->GetObjectId()));
    element->SetAttribute("Name", vmstring2utf8(entity->GetName()));
    element->SetAttribute("ClassType", vmstring2astring(entity->getDynamicClassId().getName()));
    element->SetAttribute("BuilderClass", vmstring2astring(entity->GetEntityBuilder()));
    if (TiXmlElement* graph = VmSerializeVBuildManager(GetDocument()).Write(entity->GetBuildManager()))
        element->LinkEndChild(graph);
    // The parameter writer returns null for an entity without build parameters, so a
    // "GeometryNode" may lack this child.
    if (TiXmlElement* parameters = VmSerializeVrParameterManager(GetDocument()).Write(entity->GetBuildParameter()))
        element->LinkEndChild(parameters);
    return element.release();
}

}  // namespace Ostrel

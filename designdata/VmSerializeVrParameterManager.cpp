/*
 * Stores a parameter manager as a list of typed text values with their definitions, and merges
 * such a list back into a manager. Read works item by item: it finds the item by id or creates it,
 * checks its type, updates the value if the text differs, then replaces the stored parts of its
 * definition. Items of the manager that the element does not mention are left alone. ValueText
 * serves both directions, as the written form and as the form Read compares with.
 */
#include "designdata/VmSerializeVrParameterManager.h"

#include <stdexcept>

#include <memory>

#include <tinyxml.h>

#include "core/base/VmStringConverter.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "core/param/VrParameterManager.h"

namespace Ostrel {

namespace {

// The items a file may add to a manager, with their starting values.
VrValue* DefaultValue(int type)
{
    // The caller owns the result. Null means that an item of this type cannot be created from a
    // file.
    switch (type) {
    case VrValue::VT_INT: return new VrIntValue(0);
    // The starting value decides whether a new item signals: Read compares the stored text with
    // it, so a new bool stored as true emits nothing, and one stored as false emits a change.
    case VrValue::VT_BOOL: return new VrBoolValue(true);
    case VrValue::VT_DOUBLE: return new VrDoubleValue(0.0);
    case VrValue::VT_STRING: return new VrStringValue(std::wstring());
    case VrValue::VT_VECTOR3: return new VrVector3Value(VMath::Vector3::ZERO);
    case VrValue::VT_COLOUR: return new VrColourValue(VMath::ColourValue(0.0f, 0.0f, 0.0f, 0.0f));
    case VrValue::VT_URL: return new VrUrlValue(std::wstring());
    default: return nullptr;
    }
}

}  // namespace

TiXmlElement* VmSerializeVrParameterManager::Write(const VrParameterManager* manager)
{
    if (!manager)
        return nullptr;
    // Owns what is linked so far, should a value throw.
    auto element = std::make_unique<TiXmlElement>("ParameterManager");
    for (auto it = manager->beginParameter(); it != manager->endParameter(); ++it) {
        const VrParameterItem& item = *it->second;
        // Checked before anything is made for this item; the throw frees the elements already
        // linked.
        if (!item.GetValue())
            throw std::runtime_error("m_pValue of VrParameterItem is NULL!");
        auto* child = new TiXmlElement("ParameterItem");
        element->LinkEndChild(child);
        child->SetAttribute("Id", vmstring2astring(item.GetId()));
        child->SetAttribute("Type", IntText(item.GetValueType()));
        // A URL is written through SplitPath and read through UnsplitPath, so a change to one
        // needs the matching change to the other.
        if (item.GetValueType() == VrValue::VT_URL) {
            const std::wstring& path = value_cast<std::wstring, VrUrlTrait>(item.GetValue());
            child->SetAttribute("Value", vmstring2utf8(SplitPath(path)));
        } else {
            child->SetAttribute("Value", ValueText(*item.GetValue()));
        }
        const VrParamDef& def = item.GetParamDef();
        auto* definition = new TiXmlElement("ParamDef");
        child->LinkEndChild(definition);
        definition->SetAttribute("Caption", vmstring2utf8(def.GetCaption()));
        definition->SetAttribute("Visible", FlagText(def.IsVisible()));
        definition->SetAttribute("ScriptName", vmstring2astring(def.GetScriptName()));
        definition->SetAttribute("ScriptContent", vmstring2astring(def.GetScriptContent()));
    }
    return element.release();
}

void VmSerializeVrParameterManager::Read(const TiXmlElement& element, VrParameterManager* manager)
{
    if (!manager)
        return;
    for (const TiXmlElement* child = element.FirstChildElement("ParameterItem"); child;
         child = child->NextSiblingElement("ParameterItem")) {
        const std::wstring id = AnsiAttribute(*child, "Id");
        // A missing type becomes -1, for which DefaultValue creates nothing.
        const int type = IntAttribute(*child, "Type", -1);
        VrParameterItem* item = manager->FindParameter(id);
        if (!item) {
            if (VrValue* value = DefaultValue(type)) {
                item = new VrParameterItem(id, value, VrParamDef());
                // A refused item still belongs to this method, so it is deleted here, and the null
                // pointer makes the test below skip the entry.
                if (!manager->AddParameter(item)) {
                    delete item;
                    item = nullptr;
                }
            }
        }
        // Skips the whole entry, its "ParamDef" included, so an item of another type keeps its
        // caption and scripts as well as its value.
        if (!item || !item->GetValue() || item->GetValueType() != type)
            continue;
        // Set only when the text differs from the value's own (which also tells -0 from 0), so reading
        // an unchanged file emits nothing.
        const std::string text = type == VrValue::VT_URL ? vmstring2astring(UnsplitPath(Utf8Attribute(*child, "Value")))
                                                         : Attribute(*child, "Value");
        // With an int item holding 5, the text "5" changes nothing, while "6" is parsed, assigned
        // and signalled. If ParseValue returns null, the old value stays and no signal goes out.
        if (text != ValueText(*item->GetValue())) {
            if (std::unique_ptr<VrValue> value = ParseValue(text, *item->GetValue())) {
                // The value object is changed in place, so pointers to it stay valid, and the
                // signal comes after, so listeners see the new value.
                item->GetValue()->Assign(*value);
                item->NotifyChangedSignal(item);
            }
        }
        if (const TiXmlElement* definition = child->FirstChildElement("ParamDef")) {
            // Starts from a copy of the item's own definition, so whatever is not stored here
            // survives. A missing "Visible" hides the parameter.
            VrParamDef def = item->GetParamDef();
            def.SetCaption(Utf8Attribute(*definition, "Caption"));
            def.SetVisible(FlagAttribute(*definition, "Visible", false));
            def.SetScriptName(AnsiAttribute(*definition, "ScriptName"));
            def.SetScriptContent(AnsiAttribute(*definition, "ScriptContent"));
            item->SetParamDef(def);
        }
    }
}

}  // namespace Ostrel

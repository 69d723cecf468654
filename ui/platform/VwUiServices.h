// What the dialogs ask of the desktop: localised texts, message boxes, the folder chooser and the
// satellite's pictures. Tests replace the message and folder hooks, so no native dialog ever opens.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/variant.h>

#include <functional>
#include <string>

// The localised text of a key; empty for an unknown key.
wxString VwLocalText(const char* key);

// A property-grid row's value as the models read it: a flag as "1" or "0", anything else as its text.
std::wstring VwVariantText(const wxVariant& value);

// Makes VmMessageBox show a modal wxMessageDialog.
void VwInstallMessageHook();

// Asks the user for a folder starting at path; true with the chosen folder in path.
using VwFolderChooser = std::function<bool(const wxString& title, wxString& path)>;
// Installs a chooser and returns the one it replaces; an empty one restores wxDirDialog.
VwFolderChooser VwSetFolderChooser(VwFolderChooser chooser);
bool VwChooseFolder(const wxString& title, wxString& path);

// A picture of the current satellite; an empty bitmap (the reason logged) when there is no satellite
// or no such picture.
wxBitmap VwLoadBitmap(unsigned id);

// A picture file scaled to size x size when it has another size; an empty image when it cannot be read.
wxImage VwLoadPicture(const wxString& file, int size);

// Desktop services of the dialogs over wx.
#include "ui/platform/VwUiServices.h"

#include "core/base/TSingleton.h"
#include "core/config/VmLocalizationManager.h"
#include "core/platform/VmDiagnosticLog.h"
#include "core/platform/VmMessageHook.h"
#include "ui/platform/VResBundle.h"

#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <algorithm>

// Connects the dialogs to wx for texts, messages, folder choice and pictures. Messages and folder
// choice go through replaceable functions, with wxDirDialog used while no chooser is installed.
// VwLoadBitmap finds its file through the current resource handle, so a satellite has to be
// installed before it is called; VwLoadPicture takes any file and fits it to a square.
wxString VwLocalText(const char* key)
{
    return wxString(Ostrel::TSingleton<Ostrel::VmLocalizationManager>::Instance().FindString(key));
}

std::wstring VwVariantText(const wxVariant& value)
{
    if (value.GetType() == wxS("bool"))
        return value.GetBool() ? L"1" : L"0";
    return value.GetString().ToStdWstring();
}

void VwInstallMessageHook()
{
    Ostrel::VmSetMessageHook([](const std::wstring& text, const std::wstring& caption) {
        // The null parent lets the message appear without a dialog to attach to, and an empty
        // caption gets a fixed title.
        wxMessageDialog dialog(nullptr, wxString(text), caption.empty() ? wxString(wxS("Velmora")) : wxString(caption),
                               wxOK | wxCENTRE);
        dialog.ShowModal();
    });
}

namespace {

VwFolderChooser& chooser()
{
    static VwFolderChooser s_chooser;
    return s_chooser;
}

}  // namespace

VwFolderChooser VwSetFolderChooser(VwFolderChooser replacement)
{
    // After the swap the by-value parameter holds the former chooser, which the caller can pass
    // back later to restore it.
    std::swap(chooser(), replacement);
    return replacement;
}

bool VwChooseFolder(const wxString& title, wxString& path)
{
    if (chooser())
        return chooser()(title, path);
    wxDirDialog dialog(nullptr, title, path, wxDD_DEFAULT_STYLE);
    // Cancelling leaves path as the caller passed it.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath();
    return true;
}

namespace {

void ensureImageHandlers()
{
    // The PNG handler serves as the sign that handlers are registered, so repeated calls do not
    // register them again. Both loaders call this before LoadFile, which needs a handler for the
    // format.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
}

}  // namespace

wxBitmap VwLoadBitmap(unsigned id)
{
    const VResHandle bundle = VGetResourceHandle();
    if (!bundle) {
        Ostrel::VmDiagnosticLog(L"No satellite for picture " + std::to_wstring(id));
        return wxBitmap();
    }
    const wxString file = wxString::FromUTF8(bundle->BitmapFile(id));
    ensureImageHandlers();
    // Silences wx's own log messages until the function returns; the failure is reported through
    // VmDiagnosticLog instead.
    wxLogNull quiet;
    wxImage image;
    if (!wxFileName::FileExists(file) || !image.LoadFile(file, wxBITMAP_TYPE_PNG)) {
        Ostrel::VmDiagnosticLog(L"Cannot read picture " + file.ToStdWstring());
        return wxBitmap();
    }
    return wxBitmap(image);
}

wxImage VwLoadPicture(const wxString& file, int size)
{
    ensureImageHandlers();
    wxLogNull quiet;
    wxImage image;
    // Refusing empty dimensions here also keeps the divisions below from dividing by zero.
    if (!wxFileName::FileExists(file) || !image.LoadFile(file) || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return wxImage();
    if (image.GetWidth() == size && image.GetHeight() == size)
        return image;
    // An image list only takes pictures of its own size: fit the picture in, centred, keeping its shape.
    const double scale = std::min(double(size) / image.GetWidth(), double(size) / image.GetHeight());
    // For size 32, a 64 x 16 picture has scale 0.5 and becomes 32 x 8, placed at (0, 12). The
    // minimum of 1 matters for thin pictures: 1000 x 1 would otherwise round to height 0.
    const int w = std::max(1, int(image.GetWidth() * scale + 0.5));
    const int h = std::max(1, int(image.GetHeight() * scale + 0.5));
    image.Rescale(w, h, wxIMAGE_QUALITY_HIGH);
    // Alpha is created while the image still holds only the picture's own pixels, before Resize
    // adds the border.
    if (!image.HasAlpha())
        image.InitAlpha();
    image.Resize(wxSize(size, size), wxPoint((size - w) / 2, (size - h) / 2));
    return image;
}

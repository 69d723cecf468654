// The picture control.
#include "ui/dialogs/VwImageCtrl.h"

#include <wx/dcclient.h>

// Keeps one bitmap and paints it on request: storing a new one invalidates the window, and the
// paint handler then draws it if it is valid.
VwImageCtrl::VwImageCtrl(wxWindow* parent, int id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxBORDER_NONE)
{
    SetMinSize(size);
    Bind(wxEVT_PAINT, &VwImageCtrl::OnPaint, this);
}

void VwImageCtrl::SetImage(const wxBitmap& image)
{
    m_image = image;
    Refresh();
}

void VwImageCtrl::OnPaint(wxPaintEvent&)
{
    // Created even when there is no image, because a paint handler has to construct a wxPaintDC to
    // validate the damaged area.
    wxPaintDC dc(this);
    if (m_image.IsOk())
        dc.DrawBitmap(m_image, 0, 0, true);
}

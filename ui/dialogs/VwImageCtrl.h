// A static picture: the image is drawn unscaled at the top-left corner, clipped to the control.
#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

class VwImageCtrl : public wxWindow {
public:
    VwImageCtrl(wxWindow* parent, int id, const wxSize& size);

    void SetImage(const wxBitmap& image);
    const wxBitmap& GetImage() const { return m_image; }

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_image;
};

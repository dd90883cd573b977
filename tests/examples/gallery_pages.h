/*
 * Lists the gallery's pages in one table that the tests loop over, opening each page by its title
 * and waiting for its landmark.
 */
#pragma once

namespace kelmar::test {

// A page of the gallery, as its sidebar names it.
struct GalleryPage {
  const char* title;
  // A text that only this page has.
  const char* landmark;
  // The gallery test expects such a page to go on painting, and the others to come to rest.
  bool animates = false;
};

// The resize test seeds each page's random walk with its index here, so inserting a page changes
// the walks of those after it.
inline constexpr GalleryPage kGalleryPages[] = {{"Containers", "Custom layout"},
                                                {"Layout", "Arrangement"},
                                                {"State", "Branches"},
                                                {"Text", "Rich text"},
                                                {"Images", "Content scale", true},
                                                {"Controls", "Pager"},
                                                {"Input", "Double tap"},
                                                {"Scrolling", "Scroll views"},
                                                {"Lazy lists", "Item 1"},
                                                {"Drawing", "Canvas"},
                                                {"Layers", "Transform"},
                                                {"Animation", "Without end", true},
                                                {"Dialogs", "Alert"},
                                                {"Navigation", "The result"},
                                                {"Windows", "Docking"}};

}  // namespace kelmar::test

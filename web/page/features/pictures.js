// The pictures of a password that the page shows or hands on: its QR code and the image to post,
// with their encoder. One deferred piece of the page (../deferred.js): none of it is needed before a
// password is shown.
export { drawQr } from "./qr.js";
export { drawPostImage, postImageFile, saveFile, shareFile } from "./post_image.js";

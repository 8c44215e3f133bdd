const byId = id => document.getElementById(id);
const send = message => AppBridge.call(message);

function mark(id, isOn, count) {
  byId(id).classList.toggle('on', isOn);
  if (count !== undefined) byId(id).querySelector('.count').textContent = count;
}

// What the app calls once the server has agreed.
function yupoLikeOn(number, count) { mark('like-' + number, true, count); }
function yupoLikeOff(number, count) { mark('like-' + number, false, count); }
function yupoDislikeOn(number, count) { mark('dislike-' + number, true, count); }
function yupoDislikeOff(number, count) { mark('dislike-' + number, false, count); }
function yupoArticleLikeOn(count) { mark('like', true, count); }
function yupoArticleLikeOff(count) { mark('like', false, count); }
function yupoArticleFavoriteOn() { mark('favorite', true); }
function yupoArticleFavoriteOff() { mark('favorite', false); }
function yupoApplicationOn() { mark('apply', true); }
function yupoApplicationOff() { mark('apply', false); }
function yupoSubmitOff() { Object.assign(byId('submit'), {disabled: true, textContent: '回答済みです'}); }
function yupoAnchorLink() { byId('comment').scrollIntoView(); }

function submitAnswers() {
  const choice = document.querySelector('[name=scene]:checked')?.value ?? '';
  send('enquete@' + [choice, byId('reason').value, byId('wish').value].join('\t'));
}

addEventListener('click', event => {
  const sender = event.target.closest('[data-send]');
  if (sender) send(sender.dataset.send);
});

new IntersectionObserver((entries, observer) => {
  if (!entries.some(entry => entry.isIntersecting)) return;
  observer.disconnect();
  send('finishRead@');
}).observe(byId('like'));
